#pragma once
// A sphere-shaped collision volume, solid or trigger (see Volume.h).
#include "engine/physics/Volume.h"

namespace engine {

class SceneObject;

struct SphereVolumeDef : VolumeDef {
    // In the object's space; scaled by the largest of the object's scale axes.
    float radius = 0.5f;
};

class SphereVolume : public Volume {
public:
    // In the object's space; scaled by the largest of the object's scale axes.
    float radius = 0.5f;

    VolumeShape Shape() const override { return VolumeShape::Sphere; }
};

// Adds a sphere volume set up from `def` to `object`.
SphereVolume* AddSphereVolume(SceneObject& object, const SphereVolumeDef& def = {});

}  // namespace engine
