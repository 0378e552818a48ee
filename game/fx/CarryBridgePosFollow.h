#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Pins its object onto a target at every physics step: position and rotation, no offset.
class CarryBridgePosFollow : public engine::Component {
public:
    engine::ObjectRef followTarget;

    void FixedUpdate() override;
};
