/*
 * Chooses the track that follows a given one and carries out the end of a race. RunFinish switches
 * cameras, ranks everyone by plank total, stops the race, sets places 2 and 3 on their prizes and
 * then moves the finisher to the first. GameManager holds the shared state: isRaceOver lets only
 * the first finish through, and placedCharacters is what IsPlaced searches. Stopping comes before
 * placing, so that old walks and turns do not pull characters off their places.
 */
#include "race/Finish.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Settings.h"
#include "engine/services/Analytics.h"
#include "engine/tweening/TweenSystem.h"
#include "engine/tweening/Tweening.h"
#include "level/GameManager.h"
#include "planks/Bridge.h"
#include "planks/Contest.h"
#include "race/Characters.h"
#include "race/EnemyController.h"
#include "race/RaceCharacter.h"
#include "ui/TestUIPage.h"
#include "ui/UIGame.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"

namespace {

// A character without a RaceCharacter counts as 0 and so still takes part in the ranking.
int TotalOf(const engine::SceneObject& character) {
    const RaceCharacter* c = character.GetComponent<RaceCharacter>();
    return c ? c->totalBridge : 0;
}

// Its move, and its turn too.
void KillMoves(engine::SceneObject& character) {
    RaceCharacter* c = character.GetComponent<RaceCharacter>();
    if (!c) return;
    c->twee.Kill();
    c->tweeRotate.Kill();
}

// The race camera lets go of its targets before it is switched off. Each camera is optional: a
// missing one is skipped and the other is still handled.
void SwitchToCeremony(const GameManager& game) {
    if (engine::SceneObject* race = game.vCam.Get()) {
        if (engine::VirtualCamera* camera = race->GetComponent<engine::VirtualCamera>()) {
            camera->follow.Reset();
            camera->lookAt.Reset();
        }
        race->SetActive(false);
    }
    if (engine::SceneObject* ceremony = game.vCam2.Get()) ceremony->SetActive(true);
}

// A character about to be placed stands still for the ceremony: on its feet
// (its pending restore is cancelled by being placed), no move or turn left
// running, no idle cycle, neither carrying nor walking, so the state played
// next shows.
void ReadyForCeremony(engine::SceneObject& character) {
    EnemyController* rival = character.GetComponent<EnemyController>();
    if (rival && rival->isDead) StandUp(character);
    // The tweens go first and the rival's pending routines after them; both have to be gone before
    // a new move is started, or they could move the character again.
    engine::Tweens().KillTweensOf(&character);
    if (RaceCharacter* racer = character.GetComponent<RaceCharacter>()) racer->StopIdleCycle();
    if (rival) rival->DropPendingRun();
    SetAnimatorBool(character, "IsCarry", false);
    SetAnimatorBool(character, "IsWalking", false);
}

// Puts a character on its prize at once: both tweens have zero length. Everything from its old run
// is cleared before that, so "Excited" is not covered by an idle or walking state.
void Place(engine::SceneObject& character, engine::SceneObject& prize, bool reparent,
           const std::function<void(engine::ObjectRef)>& removePlanks) {
    ReadyForCeremony(character);
    engine::TweenMove(character.transform, prize.transform.Position(), 0);
    engine::TweenRotate(character.transform, {0, 180, 0}, 0);
    PlayAnimatorState(character, "Excited");
    if (reparent) character.transform.SetParent(&prize.transform, true);
    if (removePlanks) removePlanks(&character);
}

// The player comes first and the rivals follow in list order; RunFinish relies on this order to
// settle equal totals.
std::vector<engine::ObjectRef> Characters(const GameManager& game) {
    std::vector<engine::ObjectRef> all{game.player};
    all.insert(all.end(), game.enemyList.begin(), game.enemyList.end());
    return all;
}

}  // namespace

// Needs q between 1 and the last part, since both q - 1 and q are read without a check. On a
// separated road the choice is limited to the tracks assigned to t, counted upwards from t: t = 1
// with 2 assigned tracks gives index 1 or 2. Otherwise any track of part q can be drawn.
TrackChoice ChooseTrack(const GameManager& game, int q, int t) {
    const GameManager::CurrentLevelWithPart& prev = game.partWithLevelList[q - 1];
    const GameManager::CurrentLevelWithPart& next = game.partWithLevelList[q];
    TrackChoice choice;
    if (prev.separateRoad && t >= 0 && t < static_cast<int>(prev.assignTrancksCount.size())) {
        choice.count = static_cast<int>(prev.assignTrancksCount[t].currentAssignTracksArr.size());
        choice.index = t + engine::Random().Range(0, choice.count);
    } else {
        choice.count = static_cast<int>(next.partWithTarcks.size());
        choice.index = engine::Random().Range(0, choice.count);
    }
    // An index outside the next part leaves the track empty, and the rival's part change stops
    // when it sees that.
    if (choice.index >= 0 && choice.index < static_cast<int>(next.partWithTarcks.size())) {
        choice.track = next.partWithTarcks[choice.index];
    }
    return choice;
}

void DestroyCarriedPlanks(const engine::ObjectRef& character) {
    engine::SceneObject* object = character.Get();
    if (!object) return;
    const RaceCharacter* racer = object->GetComponent<RaceCharacter>();
    engine::SceneObject* holder = racer ? racer->CarryPoint().Get() : nullptr;
    if (!holder) return;
    // The planks are copied into references first, so that the loop does not walk the child list
    // while planks are destroying themselves.
    std::vector<engine::ObjectRef> planks;
    for (engine::Transform* child : holder->transform.Children()) planks.emplace_back(&child->Object());
    for (const engine::ObjectRef& plank : planks) {
        if (Bridge* bridge = BridgeOf(plank)) bridge->BridgeDestorySelf();
    }
}

// Compares identity, not names. Before a finish has placed anyone the answer comes from whatever
// placedCharacters holds, and without a GameManager it is false.
bool IsPlaced(const engine::SceneObject& character) {
    const GameManager* game = GameManager::instance.Get();
    if (!game) return false;
    for (const engine::ObjectRef& placed : game->placedCharacters) {
        if (placed.Get() == &character) return true;
    }
    return false;
}

void StopTheRace() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    // Set before anything is stopped, so that a walk or part change attempted from here on sees
    // the race as over and returns.
    game->isRaceOver = true;
    for (const engine::ObjectRef& character : Characters(*game)) {
        engine::SceneObject* object = character.Get();
        if (!object) continue;
        KillMoves(*object);
        if (EnemyController* e = object->GetComponent<EnemyController>()) {
            e->DropPendingRun();
            SetAnimatorBool(*object, "IsWalking", false);
        }
    }
}

void RunFinish(const FinishDef& def, RankList& rankCharacter) {
    GameManager* game = GameManager::instance.Get();
    if (!game || !def.finisher || game->isRaceOver) return;
    if (def.byPlayer) game->isArrivedDestination = true;
    SwitchToCeremony(*game);
    if (def.removePlanks) def.removePlanks(def.finisher);

    for (const engine::ObjectRef& character : Characters(*game)) {
        if (engine::SceneObject* object = character.Get()) rankCharacter.emplace_back(object, TotalOf(*object));
    }
    // Ascending and stable: the best totals end up at the back, and equal totals keep the order of
    // Characters.
    std::stable_sort(rankCharacter.begin(), rankCharacter.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [character, total] : rankCharacter) {
        if (const engine::SceneObject* object = character.Get()) engine::Log(object->name + ":" + std::to_string(total));
    }
    StopTheRace();

    // Places 2 and 3: the two highest totals among the others, the later-added of equals first.
    std::vector<engine::SceneObject*> others;
    for (const auto& entry : rankCharacter) {
        engine::SceneObject* object = entry.first.Get();
        if (object && object != def.finisher) others.push_back(object);
    }
    game->prizeNames.assign(3, std::string());
    game->prizeNames[0] = def.finisher->name;
    game->placedCharacters.assign(1, def.finisher);
    for (int place = 1; place <= 2; ++place) {
        // Counts from the back of the ascending list. If rival A finishes and the totals are
        // player 12, A 20, B 12 and C 9, the others are C, player, B: place 1 takes index 2, which
        // is B, and place 2 takes index 1, the player. With too few characters the index goes
        // below 0 and the loop ends.
        const int at = static_cast<int>(others.size()) - place;
        if (at < 0 || place >= static_cast<int>(game->acceptPrizeList.size())) break;
        engine::SceneObject* prize = game->acceptPrizeList[place].Get();
        // A missing prize leaves this place's name empty, and the next place is still tried.
        if (!prize) continue;
        Place(*others[at], *prize, def.byPlayer, def.removePlanks);
        game->prizeNames[place] = others[at]->name;
        game->placedCharacters.emplace_back(others[at]);
    }
    // Has to come before the move below, because it kills the character's tweens and would end
    // that move too.
    ReadyForCeremony(*def.finisher);
    if (!game->acceptPrizeList.empty()) {
        if (engine::SceneObject* first = game->acceptPrizeList[0].Get()) {
            // The finisher moves for 0.3 s, then turns for 0.3 s, then cheers. Each step looks the
            // reference up again, since the object may be gone by then.
            engine::ObjectRef finisher(def.finisher);
            engine::TweenMove(def.finisher->transform, first->transform.Position(), 0.3f).OnComplete([finisher] {
                engine::SceneObject* object = finisher.Get();
                if (!object) return;
                engine::TweenRotate(object->transform, {0, 180, 0}, 0.3f).OnComplete([finisher] {
                    if (engine::SceneObject* done = finisher.Get()) PlayAnimatorState(*done, "Excited");
                });
            });
        }
    }
    if (engine::SceneObject* confetti = game->confettiArr.Get()) {
        for (engine::Transform* child : confetti->transform.Children()) child->Object().SetActive(true);
    }
    if (def.byPlayer) {
        // The stored level counts from 0 and the logged one from 1: a stored 4 is logged as 5. A
        // rival's finish logs nothing.
        engine::Analytics::LogEvent("level_finish", {{"level_name", engine::Settings::GetInt("Level", 0) + 1}});
    }
    if (UIGame* pages = UIGame::instance.Get()) {
        if (UIPage* succeeded = pages->pageSucceeded.Get()) succeeded->In();
    }
    if (UIManager* ui = UIManager::instance.Get()) {
        if (TestUIPage* title = ui->titleUI.Get()) title->GameObject().SetActive(false);
        if (TestUIPage* input = ui->inputObjUI.Get()) input->GameObject().SetActive(false);
    }
}
