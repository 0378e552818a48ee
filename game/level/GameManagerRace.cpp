// GameManager: the player's arrival at the end of a part, its move to a
// track of the next part, the laying of carried planks there, and the finish.
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tweening/Tweening.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/PlayerTrack.h"
#include "race/Building.h"
#include "race/Finish.h"
#include "race/PlayerController.h"

namespace {

// Null when either the player object or its controller is missing, so each caller tests one
// pointer for both.
PlayerController* PlayerOf(const GameManager& game) {
    engine::SceneObject* player = game.player.Get();
    return player ? player->GetComponent<PlayerController>() : nullptr;
}

}  // namespace

void GameManager::ArrivedDestination() {
    PlayerController* p = PlayerOf(*this);
    if (!p) return;
    // The parent is read before the move to the next part begins, so the list records the track
    // the player arrived on.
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
    // The size is made signed before 1 is taken off, so an empty list gives -1 and leads to the
    // finish instead of wrapping to a huge number. With three parts, currentPart going from 2 to 3
    // ends the race.
    if (q > static_cast<int>(partWithLevelList.size()) - 1) {
        ArrivedAcceptPrize();
        return;
    }
    const int t = p->lastPartTrackIndex;
    const TrackChoice choice = ChooseTrack(*this, q, t);
    engine::Log(std::to_string(choice.count) + "|" + std::to_string(choice.index) + "|" + std::to_string(t));
    if (!choice.track) return;
    engine::SceneObject* entry = p->TakeTrack(choice);
    const Keyboard* keyboard = invokeConfirmMethod.Get();
    // Planks still left over from the last answer choose the carrying animation for the walk.
    if (keyboard && keyboard->overstepBrigeCount != 0) {
        p->SetCarryAni();
    } else {
        p->SetWalkAni();
    }
    if (!entry) return;
    p->tweeRotate = engine::TweenLookAt(p->GetTransform(), entry->transform.Position(), 0.5f);
    // The walk ends later, so the callback holds a Ref and looks the object up again. q is copied,
    // so the arrival names the part this walk was for.
    engine::Ref<GameManager> self(this);
    p->twee = p->WalkToEntry(*entry).OnComplete([self, q] {
        if (GameManager* game = self.Get()) game->ArrivedOnTrack(q);
    });
}

void GameManager::ArrivedOnTrack(int part) {
    PlayerController* p = PlayerOf(*this);
    if (!p) return;
    // Either the carried planks are laid and the player runs on, or the player reports to the
    // barrier and waits for the next prompt.
    if (p->ReachTrack(part)) {
        StartRoutine(BackBridgesNew(), "BackBridgesNew");
        return;
    }
    JudgeCharecterIsCompleteRun(player);
    if (engine::SceneObject* follow = cameraFollowCubeObj.Get()) engine::TweenLocalRotate(follow->transform, {0, 0, 0}, 0.5f);
    p->SetRandomIdleAni();
}

engine::Routine GameManager::BackBridgesNew() {
    co_await engine::WaitSeconds(bridgeDownSpeed);
    PlayerController* p = PlayerOf(*this);
    // Tested after the wait, because the player can die or the race can end during it.
    if (!p || p->isDead || isRaceOver) co_return;
    playerBridgeStartPos = p->playerBridgeStartPos;
    const BuildPlan plan = PlanCarriedLaying(*p);
    bridgeCountInCarry = plan.count;
    overstepBrigeCount = plan.overstep;
    engine::Log("carry bridge count:" + std::to_string(plan.count));
    // Each plank gets its own routine, with s as its delayIndex, and none is waited for: the
    // player's move starts right after they are launched.
    for (int s = 0; s < plan.Laid(); ++s) StartRoutine(BurnBridge(plan.places[s], plan.carried[s], s), "BurnBridge");
    p->PlayerMoveByDopath();
    co_await engine::NextFrame();
}

engine::Routine GameManager::BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex) {
    // A missing controller, track or player gives speed 0, a default colour or an empty name, so
    // the plank is still handled.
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
        // The removal runs as a routine on this object, looked up again at the time of the call;
        // if it is gone, nothing is started.
        if (GameManager* game = self.Get()) game->StartRoutine(game->DestoryBridgeAndShowConfetti(character), "DestoryBridgeAndShowConfetti");
    };
    RunFinish(def, rankCharacter);
    eventParameters.clear();
}

engine::Routine GameManager::DestoryBridgeAndShowConfetti(engine::ObjectRef charater) {
    // The planks are destroyed in the routine's first step, before it waits a frame.
    DestroyCarriedPlanks(charater);
    co_await engine::NextFrame();
}
