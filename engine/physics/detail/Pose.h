#pragma once
// Internal to engine/physics: an object's world pose as the simulation reads it.
#include <array>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace engine::detail {

struct Pose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    bool operator==(const Pose& o) const {
        return position == o.position && rotation == o.rotation && scale == o.scale;
    }
    bool operator!=(const Pose& o) const { return !(*this == o); }
};

// The poses of the last few parents read, while nothing moves (one Sync):
// planks sit by the dozen under one holder, whose pose is then folded once.
class PoseCache {
public:
    const Pose& Of(const Transform& transform);

private:
    static constexpr size_t SIZE = 8;
    std::array<std::pair<const Transform*, Pose>, SIZE> entries{};
    size_t next = 0;
};

// Folds the parent chain as position, rotation and scale (exact without skew).
// The same scene graph always reads back as the same pose, bit for bit, with
// or without a cache, which is how a hand-moved Transform is told from one
// the simulation wrote.
Pose ReadPose(const Transform& transform);
Pose ReadPose(const Transform& transform, PoseCache& cache);

}  // namespace engine::detail
