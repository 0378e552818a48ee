/*
 * Turns a Transform's parent chain into one world pose by recursing to the root and composing
 * downwards, with an optional small ring of remembered parent poses.
 */
#include "engine/physics/detail/Pose.h"

#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

Pose Local(const Transform& t) { return Pose{t.LocalPosition(), t.LocalRotation(), t.LocalScale()}; }

Pose Compose(const Pose& up, const Transform& t) {
    // Unrotated, a parent at x 1 with scale 2 puts a child at local x 3 at 1 + 2 * 3 = 7.
    return Pose{up.position + up.rotation * (up.scale * t.LocalPosition()), up.rotation * t.LocalRotation(),
                up.scale * t.LocalScale()};
}

}  // namespace

Pose ReadPose(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent ? Compose(ReadPose(*parent), transform) : Local(transform);
}

Pose ReadPose(const Transform& transform, PoseCache& cache) {
    const Transform* parent = transform.Parent();
    return parent ? Compose(cache.Of(*parent), transform) : Local(transform);
}

const Pose& PoseCache::Of(const Transform& transform) {
    for (const auto& [key, pose] : entries) {
        if (key == &transform) return pose;
    }
    const Pose pose = ReadPose(transform, *this);
    // Picked only after the read above, which may itself store ancestors and advance next.
    auto& slot = entries[next];
    next = (next + 1) % SIZE;
    slot = {&transform, pose};
    return slot.second;
}

}  // namespace engine::detail
