#pragma once
// A virtual camera: where the main camera should be. The active one (its
// object active; the highest priority, then the one activated last) places
// the main camera each frame: at its follow target plus `followOffset` (in
// world axes), else at its own transform; turned to its look-at target when
// it has one, else to its own rotation. Switching is a cut.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class VirtualCamera : public Component {
public:
    ObjectRef follow;
    ObjectRef lookAt;
    Vec3 followOffset{0, 5, -8};
    int priority = 10;
    float fieldOfView = 60;

    void OnEnable() override;
    void OnDisable() override;

    // Where the main camera goes and how it turns while this one is live.
    Vec3 CameraPosition() const;
    Quat CameraRotation() const;
    // Order of activation, for choosing among equal priorities.
    unsigned long ActivationOrder() const { return activation; }

private:
    unsigned long activation = 0;
};

// Shakes the main camera for a moment (a knock-down, the finish).
class CameraImpulseSource : public Component {
public:
    // Peak displacement in scene units for a force of 1.
    float amplitude = 0.3f;
    float duration = 0.4f;

    void GenerateImpulse(float force = 1);
};

}  // namespace engine
