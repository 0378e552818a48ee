/*
 * Follows a target by a world-space gap that Start measures once and FixedUpdate subtracts from
 * the target's position.
 */
#include "fx/CameraCubeFollowPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

void JoinTargetsParent(engine::Transform& own, const engine::Transform& target) {
    // Compared first, so an unchanged parent costs no re-parenting at each step.
    if (own.Parent() != target.Parent()) own.SetParent(target.Parent(), true);
}

void CameraCubeFollowPlayer::Start() {
    // Target minus own: 5 - 2 = 3, so a target at 8 puts the object at 5.
    if (engine::SceneObject* target = followTarget.Get()) offset = target->transform.Position() - GetTransform().Position();
}

void CameraCubeFollowPlayer::FixedUpdate() {
    engine::SceneObject* target = followTarget.Get();
    if (!target) return;
    JoinTargetsParent(GetTransform(), target->transform);
    GetTransform().SetPosition(target->transform.Position() - offset);
    GetTransform().SetRotation(target->transform.Rotation());
}

ENGINE_REGISTER_COMPONENT(CameraCubeFollowPlayer) { type.Field("followTarget", &CameraCubeFollowPlayer::followTarget); }
