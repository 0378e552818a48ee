/*
 * Walks the player over its lit planks and switches it between carrying, walking and idling.
 * PlayerMoveByDopath starts the walk; EndOfWalk then either hands over to GameManager for the next
 * part or reports the prompt as done and idles. The modes also switch the camera's follow point,
 * which is off while the player idles facing backwards and comes back on when it moves again.
 */
#include "race/PlayerController.h"

#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"
#include "fx/CameraCubeFollowPlayer.h"
#include "level/GameManager.h"
#include "race/Characters.h"

void PlayerController::PlayerMoveByDopath() {
    // A walk that was pending when the player was knocked out, or when the race ended, never starts.
    const GameManager* game = GameManager::instance.Get();
    if (isDead || (game && game->isRaceOver)) return;
    SetCarryAni();
    isCompleteRun = false;
    engine::Ref<PlayerController> self(this);
    twee = StartPathWalk().OnComplete([self] {
        if (PlayerController* player = self.Get()) player->EndOfWalk();
    });
}

// Records the bridge count of this roll, then compares the target with the part's slots. With 10
// slots, a target of 10 or 12 goes to ArrivedDestination, while 7 marks the run complete and
// idles.
void PlayerController::EndOfWalk() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    lastRollBridgeCount = game->bridgeCount;
    if (targetBridgeIndex >= SlotCount(currentPart)) {
        game->ArrivedDestination();
        return;
    }
    isCompleteRun = true;
    game->JudgeCharecterIsCompleteRun(&GameObject());
    SetRandomIdleAni();
}

// Does nothing when the game, the follow point or its component is missing, so a scene without
// that camera rig still plays.
void PlayerController::SetCameraFollow(bool on) {
    const GameManager* game = GameManager::instance.Get();
    engine::SceneObject* point = game ? game->cameraFollowCubeObj.Get() : nullptr;
    CameraCubeFollowPlayer* follow = point ? point->GetComponent<CameraCubeFollowPlayer>() : nullptr;
    if (follow) follow->SetEnabled(on);
}

void PlayerController::SetMovingMode(const char* onFlag, const char* offFlag) {
    StopIdleCycle();
    // Between tracks the player keeps the direction it is facing and the camera follows at once.
    // On a track it is first turned forward again, and the follow comes on only when that turn has
    // completed, so the turn back from idling is not followed.
    if (isInPlatForm) {
        SetCameraFollow(true);
    } else {
        engine::Ref<PlayerController> self(this);
        engine::TweenLocalRotate(GetTransform(), {0, 0, 0}, 0).OnComplete([self] {
            if (PlayerController* player = self.Get()) player->SetCameraFollow(true);
        });
    }
    SetAnimatorBool(GameObject(), "IsRandomIdle", false);
    SetAnimatorBool(GameObject(), offFlag, false);
    SetAnimatorBool(GameObject(), onFlag, true);
}

void PlayerController::SetCarryAni() { SetMovingMode("IsCarry", "IsWalking"); }

void PlayerController::SetWalkAni() { SetMovingMode("IsWalking", "IsCarry"); }

void PlayerController::SetRandomIdleAni() {
    // Switched off before the half turn begins, so that the camera point does not follow the
    // player round.
    SetCameraFollow(false);
    engine::TweenLocalRotate(GetTransform(), {0, 180, 0}, 0.5f);
    SetAnimatorBool(GameObject(), "IsCarry", false);
    SetAnimatorBool(GameObject(), "IsWalking", false);
    SetAnimatorBool(GameObject(), "IsRandomIdle", true);
    PlayRandomIdle(GameObject(), tempRandomIdle);
    // Started under the name that StopIdleCycle stops, which is how the next carry or walk mode
    // ends it.
    aniThread = StartRoutine(PlayRandomIdleAniWithInterval(), "PlayRandomIdleAniWithInterval");
}

ENGINE_REGISTER_COMPONENT(PlayerController) {
    RaceCharacter::DescribeCommon(type);
    type.Field("playerBridgeStartPos", &PlayerController::playerBridgeStartPos)
        .Field("playerCarryBridgePos", &PlayerController::playerCarryBridgePos)
        .Field("playerOriginStartPos", &PlayerController::playerOriginStartPos)
        .Field("playerSpine", &PlayerController::playerSpine)
        .Field("playerName", &PlayerController::playerName)
        .Field("playerNationalFlag", &PlayerController::playerNationalFlag)
        .Field("doPathPointArr", &PlayerController::doPathPointArr)
        .Method("BeginReckonByTime", &PlayerController::BeginReckonByTime)
        .Method("PlayerMoveByDopath", &PlayerController::PlayerMoveByDopath)
        .Method("SetCarryAni", &PlayerController::SetCarryAni)
        .Method("SetWalkAni", &PlayerController::SetWalkAni)
        .Method("SetRandomIdleAni", &PlayerController::SetRandomIdleAni)
        .Method("PlayRandomIdleAniWithInterval", &PlayerController::PlayRandomIdleAniWithInterval);
}
