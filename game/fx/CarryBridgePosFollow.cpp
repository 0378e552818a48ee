/*
 * Copies the target's position and rotation at each physics step; without a target the object
 * stays where it is.
 */
#include "fx/CarryBridgePosFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

void CarryBridgePosFollow::FixedUpdate() {
    engine::SceneObject* target = followTarget.Get();
    if (!target) return;
    GetTransform().SetPosition(target->transform.Position());
    GetTransform().SetRotation(target->transform.Rotation());
}

ENGINE_REGISTER_COMPONENT(CarryBridgePosFollow) { type.Field("followTarget", &CarryBridgePosFollow::followTarget); }
