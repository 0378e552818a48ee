/*
 * Compares this character with another and puts a losing rival out of action for three seconds.
 * The counts are copied into the component's fields by the contest helpers. A knock starts the
 * restore routine only if it took effect, so a rival already down gets no second restore from
 * here.
 */
#include "planks/CharacterCollider.h"

#include "engine/core/SceneObject.h"
#include "planks/Contest.h"
#include "race/EnemyController.h"

void CharacterCollider::GetComparisonValue(engine::ObjectRef character) {
    engine::SceneObject* other = character.Get();
    if (!other) return;
    const ContestCounts counts = CountsOf(GameObject(), *other);
    selfCarryBridgeCount = counts.selfCarryBridgeCount;
    targetCarryBridgeCount = counts.targetCarryBridgeCount;
    selfTotalBridgeCount = counts.selfTotalBridgeCount;
    targetTotalBridgeCount = counts.targetTotalBridgeCount;
}

void CharacterCollider::CharacterReset(engine::ObjectRef character) {
    engine::SceneObject* object = character.Get();
    EnemyController* rival = object ? object->GetComponent<EnemyController>() : nullptr;
    if (!rival) return;
    if (KnockRivalDown(*rival, tempBridgeArr)) StartRoutine(CharacterResetPart2(character), "CharacterResetPart2");
}

engine::Routine CharacterCollider::CharacterResetPart2(engine::ObjectRef character) {
    co_await engine::WaitSeconds(3);
    // The reference is resolved again because the rival may have been destroyed during the wait.
    engine::SceneObject* object = character.Get();
    if (EnemyController* rival = object ? object->GetComponent<EnemyController>() : nullptr) RestoreRival(*rival);
}
