/*
 * Works out where a virtual camera puts the main camera and which way it faces, from optional
 * follow and look-at targets, with its own transform as the fallback. Enabling and disabling add
 * it to and remove it from the world's CameraBrain, which applies the results. Impulse sources
 * reach the same brain.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

namespace {

unsigned long& ActivationCounter() {
    static unsigned long counter = 0;
    return counter;
}

}  // namespace

void VirtualCamera::OnEnable() {
    // Grows with each enabling, so a camera switched off and on again wins ties in priority.
    activation = ++ActivationCounter();
    Brain(&GetWorld()).Add(this);
}

void VirtualCamera::OnDisable() { Brain(&GetWorld()).Remove(this); }

Vec3 VirtualCamera::CameraPosition() const {
    const SceneObject* target = follow.Get();
    // The offset is in world axes and doesn't turn with the target: (2, 0, 5) plus (0, 3, -6)
    // gives (2, 3, -1).
    return target ? target->transform.Position() + followOffset : GetTransform().Position();
}

Quat VirtualCamera::CameraRotation() const {
    const SceneObject* target = lookAt.Get();
    if (!target) return GetTransform().Rotation();
    const Vec3 direction = target->transform.Position() - CameraPosition();
    // A target at the camera's position gives no direction, and normalizing a zero vector would
    // yield NaN.
    if (glm::length(direction) < 1e-6f) return GetTransform().Rotation();
    return LookRotation(glm::normalize(direction), Vec3(0, 1, 0));
}

// Force scales the strength but not the length: amplitude 0.5 with force 2 shakes at 1.0 for the
// same duration.
void CameraImpulseSource::GenerateImpulse(float force) { Brain(&GetWorld()).AddImpulse(amplitude * force, duration); }

ENGINE_REGISTER_COMPONENT(VirtualCamera) {
    type.Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

ENGINE_REGISTER_COMPONENT(CameraImpulseSource) {
    type.Field("amplitude", &CameraImpulseSource::amplitude)
        .Field("duration", &CameraImpulseSource::duration)
        .Method("GenerateImpulse", &CameraImpulseSource::GenerateImpulse);
}

}  // namespace engine
