/*
 * Follows a target at the gap measured in Start, after joining the target's parent.
 */
#include "fx/EnemyParentFollowEne.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "fx/CameraCubeFollowPlayer.h"

void EnemyParentFollowEne::Start() {
    if (engine::SceneObject* target = followTarget.Get()) offset = target->transform.Position() - GetTransform().Position();
}

void EnemyParentFollowEne::FixedUpdate() {
    engine::SceneObject* target = followTarget.Get();
    if (!target) return;
    JoinTargetsParent(GetTransform(), target->transform);
    GetTransform().SetPosition(target->transform.Position() - offset);
    // A tween of zero duration; since the parent was joined above, zero local rotation lines the
    // object up with the target's parent.
    if (target->name != "PlayerRe") engine::TweenLocalRotate(GetTransform(), {0, 0, 0}, 0);
}

ENGINE_REGISTER_COMPONENT(EnemyParentFollowEne) { type.Field("followTarget", &EnemyParentFollowEne::followTarget); }
