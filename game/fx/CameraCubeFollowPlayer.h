#pragma once
// Moves its object along with a target at every physics step, keeping the
// world-space displacement it had on its first frame and copying the
// target's rotation; it also moves under the target's parent when that changes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CameraCubeFollowPlayer : public engine::Component {
public:
    engine::ObjectRef followTarget;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vec3 offset{0, 0, 0};
};

// Pins its object onto a target at every physics step: position and rotation, no offset.
class CarryBridgePosFollow : public engine::Component {
public:
    engine::ObjectRef followTarget;

    void FixedUpdate() override;
};

// Moves its object along with a rival, keeping its first-frame displacement;
// its local rotation returns to zero at every step unless the target is "PlayerRe".
class EnemyParentFollowEne : public engine::Component {
public:
    engine::ObjectRef followTarget;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vec3 offset{0, 0, 0};
};

// Keeps its object turned towards the race camera.
class LookAtCamera : public engine::Component {
public:
    void FixedUpdate() override;
};
