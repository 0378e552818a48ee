#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Moves `own` under the target's parent when it is elsewhere, keeping its world place.
void JoinTargetsParent(engine::Transform& own, const engine::Transform& target);

// Moves its object along with a target at every physics step, keeping the
// world-space displacement it had on its first frame and copying the
// target's rotation; it also moves under the target's parent when that changes.
class CameraCubeFollowPlayer : public engine::Component {
public:
    engine::ObjectRef followTarget;

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vec3 offset{0, 0, 0};
};
