#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
