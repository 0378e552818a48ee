#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps its object turned towards the race camera.
class LookAtCamera : public engine::Component {
public:
    void FixedUpdate() override;
};
