#pragma once
// Base of the collision volumes (BoxVolume, SphereVolume). A volume takes part
// in the simulation while it is enabled and its object is active: switching
// either off takes it out at once, switching it back on brings it in at the
// next physics step or query. The volume follows its object's world position,
// rotation and scale.
//
// A solid volume on an object with a Body is part of that body; one without a
// Body is static scenery (moved only through its Transform). A trigger never
// pushes anything: it reports new overlaps through OnTriggerEnter (see
// PhysicsWorld.h for the rules).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Body;

namespace detail {
class PhysicsScene;
}

enum class VolumeShape { Box, Sphere };

// What every kind of volume has; the kinds' own definitions add their size.
struct VolumeDef {
    // Centre in the object's space, scaled with the object.
    Vec3 center{0, 0, 0};
    // Reports overlaps instead of colliding; may be switched at run time.
    bool isTrigger = false;
};

class Volume : public Component, public VolumeDef {
public:
    ~Volume() override;

    virtual VolumeShape Shape() const = 0;
    // The enabled Body on this volume's object, or nullptr for a static volume.
    Body* AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsScene;

    // The scene this volume is registered with while it is in the simulation.
    detail::PhysicsScene* scene = nullptr;
    // Given at the first registration and kept; orders overlaps and query results.
    uint32_t volumeId = 0;
};

}  // namespace engine
