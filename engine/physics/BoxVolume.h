#pragma once
// A box-shaped collision volume, solid or trigger (see Volume.h).
#include "engine/physics/Volume.h"

namespace engine {

class SceneObject;

struct BoxVolumeDef : VolumeDef {
    // Edge lengths in the object's space, scaled with the object.
    Vec3 size{1, 1, 1};
};

class BoxVolume : public Volume {
public:
    // Edge lengths in the object's space, scaled with the object.
    Vec3 size{1, 1, 1};

    VolumeShape Shape() const override { return VolumeShape::Box; }
};

// Adds a box volume set up from `def` to `object`.
BoxVolume* AddBoxVolume(SceneObject& object, const BoxVolumeDef& def = {});

}  // namespace engine
