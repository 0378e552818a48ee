#include "fx/CameraCubeFollowPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "level/GameManager.h"

namespace {

// Moves `own` under the target's parent when it is elsewhere, keeping its world place.
void JoinTargetsParent(engine::Transform& own, const engine::Transform& target) {
    if (own.Parent() != target.Parent()) own.SetParent(target.Parent(), true);
}

}  // namespace

void CameraCubeFollowPlayer::Start() {
    if (engine::SceneObject* target = followTarget.Get()) offset = target->transform.Position() - GetTransform().Position();
}

void CameraCubeFollowPlayer::FixedUpdate() {
    engine::SceneObject* target = followTarget.Get();
    if (!target) return;
    JoinTargetsParent(GetTransform(), target->transform);
    GetTransform().SetPosition(target->transform.Position() - offset);
    GetTransform().SetRotation(target->transform.Rotation());
}

void CarryBridgePosFollow::FixedUpdate() {
    engine::SceneObject* target = followTarget.Get();
    if (!target) return;
    GetTransform().SetPosition(target->transform.Position());
    GetTransform().SetRotation(target->transform.Rotation());
}

void EnemyParentFollowEne::Start() {
    if (engine::SceneObject* target = followTarget.Get()) offset = target->transform.Position() - GetTransform().Position();
}

void EnemyParentFollowEne::FixedUpdate() {
    engine::SceneObject* target = followTarget.Get();
    if (!target) return;
    JoinTargetsParent(GetTransform(), target->transform);
    GetTransform().SetPosition(target->transform.Position() - offset);
    if (target->name != "PlayerRe") engine::TweenLocalRotate(GetTransform(), {0, 0, 0}, 0);
}

void LookAtCamera::FixedUpdate() {
    const GameManager* game = GameManager::instance.Get();
    const engine::SceneObject* camera = game ? game->vCam.Get() : nullptr;
    if (camera) engine::TweenLookAt(GetTransform(), camera->transform.Position(), 0);
}

ENGINE_REGISTER_COMPONENT(CameraCubeFollowPlayer) { type.Field("followTarget", &CameraCubeFollowPlayer::followTarget); }
ENGINE_REGISTER_COMPONENT(CarryBridgePosFollow) { type.Field("followTarget", &CarryBridgePosFollow::followTarget); }
ENGINE_REGISTER_COMPONENT(EnemyParentFollowEne) { type.Field("followTarget", &EnemyParentFollowEne::followTarget); }
ENGINE_REGISTER_COMPONENT(LookAtCamera) {}
