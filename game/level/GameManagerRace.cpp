// GameManager: the player's arrival at the end of a part, its move to a
// track of the next part, the laying of carried planks there, and the finish.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tweening/Tweening.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/PlayerTrack.h"
#include "planks/Bridge.h"
#include "race/Building.h"
#include "race/Characters.h"
#include "race/Finish.h"
#include "race/PlayerController.h"

namespace {

PlayerController* PlayerOf(const GameManager& game) {
    engine::SceneObject* player = game.player.Get();
    return player ? player->GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void GameManager::ArrivedDestination() {
    PlayerController* p = PlayerOf(*this);
    if (!p) return;
    if (engine::Transform* track = p->GetTransform().Parent()) rankList.emplace_back(&track->Object());
    p->isInPlatForm = true;
    StartRoutine(CarryBridgesNew(), "CarryBridgesNew");
}

engine::Routine GameManager::CarryBridgesNew() {
    ChangePartAndChoiceTrack();
    co_await engine::NextFrame();
}

void GameManager::ChangePartAndChoiceTrack() {
    PlayerController* p = PlayerOf(*this);
    if (!p || p->isDead || isRaceOver) return;
    p->currentPart += 1;
    const int q = p->currentPart;
    if (q > static_cast<int>(partWithLevelList.size()) - 1) {
        ArrivedAcceptPrize();
        return;
    }
    const int t = p->lastPartTrackIndex;
    const TrackChoice choice = ChooseTrack(*this, q, t);
    engine::Log(std::to_string(choice.count) + "|" + std::to_string(choice.index) + "|" + std::to_string(t));
    engine::SceneObject* track = choice.track.Get();
    if (!track) return;
    p->playerBridgeStartPos = ChildAt(choice.track, 1);
    engine::SceneObject* entry = ChildAt(choice.track, 0);
    p->GetTransform().SetParent(&track->transform, true);
    p->lastPartTrackIndex = choice.index;
    const Keyboard* keyboard = invokeConfirmMethod.Get();
    if (keyboard && keyboard->overstepBrigeCount != 0) {
        p->SetCarryAni();
    } else {
        p->SetWalkAni();
    }
    if (!entry) return;
    p->tweeRotate = engine::TweenLookAt(p->GetTransform(), entry->transform.Position(), 0.5f);
    engine::Ref<GameManager> self(this);
    p->twee = engine::TweenMove(p->GetTransform(), entry->transform.Position(), p->walkSpeed)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self, q] {
                      if (GameManager* game = self.Get()) game->ArrivedOnTrack(q);
                  });
}

void GameManager::ArrivedOnTrack(int part) {
    PlayerController* p = PlayerOf(*this);
    if (!p) return;
    p->arrivedTime = p->reckonTimeValue;
    p->isInPlatForm = false;
    p->tweeRotate = engine::TweenLocalRotate(p->GetTransform(), {0, 0, 0}, 0.3f);
    if (p->currnetBridgeIndex != SlotCount(part - 1)) {
        StartRoutine(BackBridgesNew(), "BackBridgesNew");
        return;
    }
    p->currnetBridgeIndex = 0;
    p->targetBridgeIndex = 0;
    p->isCompleteRun = true;
    JudgeCharecterIsCompleteRun(player);
    if (engine::SceneObject* follow = cameraFollowCubeObj.Get()) engine::TweenLocalRotate(follow->transform, {0, 0, 0}, 0.5f);
    p->SetRandomIdleAni();
}

engine::Routine GameManager::BackBridgesNew() {
    co_await engine::WaitSeconds(bridgeDownSpeed);
    PlayerController* p = PlayerOf(*this);
    if (!p || p->isDead || isRaceOver) co_return;
    overstepBrigeCount = 0;
    playerBridgeStartPos = p->playerBridgeStartPos;
    engine::SceneObject* holder = p->playerBridgeStartPos.Get();
    engine::SceneObject* carry = p->playerCarryBridgePos.Get();
    const int m = carry ? carry->transform.ChildCount() : 0;
    bridgeCountInCarry = m;
    const int places = holder ? holder->transform.ChildCount() : 0;
    if (places < m) overstepBrigeCount = m - places;
    const int k = m - overstepBrigeCount;
    p->currnetBridgeIndex = 0;
    p->targetBridgeIndex = m;
    engine::Log("carry bridge count:" + std::to_string(m));
    for (int s = 0; s < k; ++s) tempBridgeArr.emplace_back(ChildAt(p->playerBridgeStartPos, s));
    p->doPathPointArr.assign(static_cast<size_t>(k), engine::Vec3(0, 0, 0));
    for (int s = 0; s < k; ++s) {
        engine::ObjectRef carried = ChildAt(p->playerCarryBridgePos, m - 1 - s);
        engine::SceneObject* place = tempBridgeArr[s].Get();
        if (Bridge* bridge = BridgeOf(place)) bridge->SetLetter(BridgeOf(carried) ? BridgeOf(carried)->Letter() : "");
        StartRoutine(BurnBridge(tempBridgeArr[s], carried, s), "BurnBridge");
        if (place) p->doPathPointArr[s] = WalkPoint(*place);
    }
    p->PlayerMoveByDopath();
    p->currnetBridgeIndex = m;
    tempBridgeArr.clear();
    co_await engine::NextFrame();
}

engine::Routine GameManager::BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex) {
    const PlayerController* p = PlayerOf(*this);
    engine::SceneObject* object = player.Get();
    const PlayerTrack* track = object ? object->GetComponent<PlayerTrack>() : nullptr;
    // Built before the co_await: g++ 12 mishandles temporaries inside a co_await expression.
    LightDef light = MakeLight(bInBridge, bInCarryBrige, delayIndex, p ? p->moveSpeed : 0,
                               track ? track->playerBridgeColor : engine::Color{}, object ? object->name : std::string());
    co_await LightPlank(std::move(light));
}

void GameManager::ArrivedAcceptPrize() {
    FinishDef def;
    def.finisher = player.Get();
    def.byPlayer = true;
    engine::Ref<GameManager> self(this);
    def.removePlanks = [self](engine::ObjectRef character) {
        if (GameManager* game = self.Get()) game->StartRoutine(game->DestoryBridgeAndShowConfetti(character), "DestoryBridgeAndShowConfetti");
    };
    RunFinish(def, rankCharacter);
    eventParameters.clear();
}

engine::Routine GameManager::DestoryBridgeAndShowConfetti(engine::ObjectRef charater) {
    DestroyCarriedPlanks(charater);
    co_await engine::NextFrame();
}
