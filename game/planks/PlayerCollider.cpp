/*
 * Settles a bump with a rival from the player's side, where an equal load on the platform is
 * enough to win.
 */
#include "planks/PlayerCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "planks/Contest.h"

void PlayerCollider::OnTriggerEnter(engine::SceneObject& other) {
    if (!other.CompareTag("Enemy") || !ContestsCount()) return;
    GetComparisonValue(&other);
    if (SelfWins(ContenderOf(GameObject()), ContenderOf(other), false)) CharacterReset(&other);
}

ENGINE_REGISTER_COMPONENT(PlayerCollider) { CharacterCollider::DescribeCommon(type); }
