#pragma once
// Throws every physics body within `radius` of a point away from it, each
// with its own random force, and shakes the camera when the object carries an
// impulse source.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

class FXExplosion : public engine::Component {
public:
    uint32_t layerMask = engine::ALL_LAYERS;
    bool explodeOnStart = false;
    // The centre in the object's own space.
    engine::Vec3 offset{0, 0, 0};
    float radius = 5;
    // Lowest and highest force; one draw per collider hit.
    engine::Vec2 forceRange{500, 1000};
    float upward = 1;

    void Start() override;
    void Explode();
};
