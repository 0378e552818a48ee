#pragma once
// Definitions of the tweens that turn a transform: walks along a path and
// look-at turns.
#include "engine/core/Math.h"

namespace engine {

// A walk through waypoints (TweenPath).
struct PathDef {
    // Share of the whole path (0..1) ahead of the object that it turns to
    // face, e.g. 0.01; 0 leaves the rotation alone.
    float lookAhead = 0;
    // Rotation axes (world Euler) that facing never changes: they keep the
    // object's own value. Lock X and Z to turn only about the vertical.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    // Up direction while facing.
    Vec3 up{0, 1, 0};
};

// A turn to face a world point (TweenLookAt).
struct LookAtDef {
    // As in PathDef: locked world Euler axes keep the object's value.
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    Vec3 up{0, 1, 0};
};

}  // namespace engine
