/*
 * Pushes the bodies around a point outwards and shakes the camera, either at Start or when Explode
 * is called.
 */
#include "fx/FXExplosion.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Reflect.h"
#include "util/VectorUtils.h"

void FXExplosion::Start() {
    if (explodeOnStart) Explode();
}

// A body with several colliders in the sphere is pushed once per collider.
void FXExplosion::Explode() {
    // The offset is in local space, so the centre turns and scales with the object.
    const engine::Vec3 centre = GetTransform().TransformPoint(offset);
    for (engine::Volume* volume : engine::Physics(GetWorld()).OverlapSphere(centre, radius, layerMask)) {
        engine::Body* body = volume->AttachedBody();
        // Colliders without a body have nothing to push.
        if (!body) continue;
        // Drawn anew for each collider, so bodies at equal distance can be thrown differently.
        const float force = VectorUtils::Random(forceRange);
        body->AddExplosionForce(force, centre, radius, upward, engine::ForceMode::Force);
    }
    // One impulse per explosion, even when nothing was hit; the source component is optional.
    if (engine::CameraImpulseSource* shake = GameObject().GetComponent<engine::CameraImpulseSource>()) shake->GenerateImpulse();
}

ENGINE_REGISTER_COMPONENT(FXExplosion) {
    type.Field("layerMask", &FXExplosion::layerMask)
        .Field("explodeOnStart", &FXExplosion::explodeOnStart)
        .Field("offset", &FXExplosion::offset)
        .Field("radius", &FXExplosion::radius)
        .Field("forceRange", &FXExplosion::forceRange)
        .Field("upward", &FXExplosion::upward)
        .Method("Explode", &FXExplosion::Explode);
}
