#include "planks/PlayerCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "planks/Contest.h"
#include "race/EnemyController.h"

void PlayerCollider::OnTriggerEnter(engine::SceneObject& other) {
    if (!other.CompareTag("Enemy") || !ContestsCount()) return;
    GetComparisonValue(&other);
    if (SelfWins(ContenderOf(GameObject()), ContenderOf(other), false)) CharacterReset(&other);
}

void PlayerCollider::GetComparisonValue(engine::ObjectRef character) {
    engine::SceneObject* other = character.Get();
    if (!other) return;
    const ContestCounts counts = CountsOf(GameObject(), *other);
    selfCarryBridgeCount = counts.selfCarryBridgeCount;
    targetCarryBridgeCount = counts.targetCarryBridgeCount;
    selfTotalBridgeCount = counts.selfTotalBridgeCount;
    targetTotalBridgeCount = counts.targetTotalBridgeCount;
}

void PlayerCollider::CharacterReset(engine::ObjectRef character) {
    engine::SceneObject* object = character.Get();
    EnemyController* rival = object ? object->GetComponent<EnemyController>() : nullptr;
    if (!rival) return;
    if (KnockRivalDown(*rival, tempBridgeArr)) StartRoutine(CharacterResetPart2(character), "CharacterResetPart2");
}

engine::Routine PlayerCollider::CharacterResetPart2(engine::ObjectRef character) {
    co_await engine::WaitSeconds(3);
    engine::SceneObject* object = character.Get();
    if (EnemyController* rival = object ? object->GetComponent<EnemyController>() : nullptr) RestoreRival(*rival);
}

ENGINE_REGISTER_COMPONENT(PlayerCollider) {
    type.Method("GetComparisonValue", &PlayerCollider::GetComparisonValue)
        .Method("CharacterReset", &PlayerCollider::CharacterReset)
        .Method("CharacterResetPart2", &PlayerCollider::CharacterResetPart2);
}
