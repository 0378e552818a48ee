/*
 * Decides a rival's bumps with the player and with other rivals, and ends the level when the
 * player loses one. A trigger contact first stores the counts, then compares fresh snapshots of
 * both sides. A beaten rival takes the shared knock-down and timed restore, while a beaten player
 * is recorded, stopped and thrown before the race is halted and the failed page opens. Once the
 * race is over, contacts are ignored.
 */
#include "planks/EnemyCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "level/GameManager.h"
#include "planks/Contest.h"
#include "planks/KnockOutRecord.h"
#include "race/Characters.h"
#include "race/EnemyController.h"
#include "race/Finish.h"
#include "race/PlayerController.h"
#include "ui/TestUIPage.h"
#include "ui/UIGame.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"

void EnemyCollider::OnTriggerEnter(engine::SceneObject& other) {
    if (!ContestsCount()) return;
    if (other.CompareTag("Player")) {
        GetComparisonValueWithPlayer(&other);
        // Strict on the platform: with 4 planks each the rival does not win, while the player's
        // own handler accepts that tie. On the track the flag changes nothing.
        if (SelfWins(ContenderOf(GameObject()), ContenderOf(other), true)) PlayerReset(&other);
    } else if (other.CompareTag("Enemy")) {
        GetComparisonValue(&other);
        // Between two rivals an equal load on the platform is enough to win.
        if (SelfWins(ContenderOf(GameObject()), ContenderOf(other), false)) CharacterReset(&other);
    }
}

void EnemyCollider::GetComparisonValueWithPlayer(engine::ObjectRef character) { GetComparisonValue(character); }

void EnemyCollider::PlayerReset(engine::ObjectRef player) {
    engine::SceneObject* object = player.Get();
    PlayerController* p = object ? object->GetComponent<PlayerController>() : nullptr;
    if (!p) return;
    // The record counts the planks still on the carry point, so it has to be made before
    // KnockOffCarried below.
    KnockOutRecord::Note(*object, GameObject());
    p->isDead = true;
    if (engine::SceneObject* name = p->playerName.Get()) name->SetActive(false);
    if (engine::SceneObject* flag = p->playerNationalFlag.Get()) flag->SetActive(false);
    // Both tweens are stopped before the throw, or they could go on moving and turning the player
    // as it falls.
    p->twee.Kill();
    p->tweeRotate.Kill();
    // The walking and carrying flags are cleared while the animator is still enabled;
    // SetCharacterBodyActive switches it off next.
    SetAnimatorBool(*object, "IsWalking", false);
    SetAnimatorBool(*object, "IsCarry", false);
    SetCharacterBodyActive(*object, false);
    ThrowSpine(*object, p->playerSpine);
    KnockOffCarried(p->playerCarryBridgePos, tempBridgeArr);
    // The player is out: the race ends here, and nothing moves it again.
    StopTheRace();
    if (UIGame* pages = UIGame::instance.Get()) {
        if (UIPage* failed = pages->pageFailed.Get()) failed->In();
    }
    if (UIManager* ui = UIManager::instance.Get()) {
        if (TestUIPage* title = ui->titleUI.Get()) title->GameObject().SetActive(false);
        if (TestUIPage* input = ui->inputObjUI.Get()) input->GameObject().SetActive(false);
    }
}

// Sends this rival back to its origin at once, without the fall or the wait. Unlike RestoreRival
// it knocks off the carried planks itself and leaves totalBridge and isDead as they are.
void EnemyCollider::SelfReset() {
    EnemyController* rival = GameObject().GetComponent<EnemyController>();
    if (!rival) return;
    rival->twee.Kill();
    SetAnimatorBool(GameObject(), "IsWalking", false);
    if (engine::SceneObject* name = rival->enemyName.Get()) name->SetActive(false);
    if (engine::SceneObject* flag = rival->enemyNationalFlag.Get()) flag->SetActive(false);
    if (engine::SceneObject* origin = rival->enemyOriginStartPos.Get()) {
        // Parent first, then world position, so the final place does not depend on the pose held
        // under the old parent.
        GetTransform().SetParent(origin->transform.Parent(), false);
        GetTransform().SetPosition(origin->transform.Position());
    }
    rival->currentPart = 0;
    rival->currnetBridgeIndex = 0;
    rival->targetBridgeIndex = 0;
    rival->enemyBridgeStartPos = rival->enemyOriginBridgeStartPos;
    rival->isInPlatForm = false;
    KnockOffCarried(rival->enemyCarryBridgePos, tempBridgeArr);
}

// Ignores its argument and ends after one frame; it is registered below so that events can call it
// by name.
engine::Routine EnemyCollider::PlayerResetPart2(engine::ObjectRef) { co_await engine::NextFrame(); }

ENGINE_REGISTER_COMPONENT(EnemyCollider) {
    CharacterCollider::DescribeCommon(type);
    type.Method("GetComparisonValueWithPlayer", &EnemyCollider::GetComparisonValueWithPlayer)
        .Method("PlayerReset", &EnemyCollider::PlayerReset)
        .Method("SelfReset", &EnemyCollider::SelfReset)
        .Method("PlayerResetPart2", &EnemyCollider::PlayerResetPart2);
}
