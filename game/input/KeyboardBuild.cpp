// Keyboard: the answer sequence that follows a confirmation, and the
// player's build of planks from a right answer.
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "level/PlayerTrack.h"
#include "race/Building.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIManager.h"

namespace {

// Looked up afresh at each use, so a caller resuming after a wait sees a player that has gone as
// nullptr instead of holding an old pointer.
PlayerController* Player() {
    GameManager* game = GameManager::instance.Get();
    engine::SceneObject* player = game ? game->player.Get() : nullptr;
    return player ? player->GetComponent<PlayerController>() : nullptr;
}

// Falls back to a default-constructed colour when the manager, the player or its PlayerTrack is
// missing, so callers need no check of their own.
engine::Color PlayerColour() {
    const GameManager* game = GameManager::instance.Get();
    engine::SceneObject* player = game ? game->player.Get() : nullptr;
    const PlayerTrack* track = player ? player->GetComponent<PlayerTrack>() : nullptr;
    return track ? track->playerBridgeColor : engine::Color{};
}

// The input's answer label back to its idle look: no mask, count 0.
void ResetInputLabel() {
    UIManager* ui = UIManager::instance.Get();
    TestUIPage* input = ui ? ui->inputObjUI.Get() : nullptr;
    UIAnswerLabel* label = input ? input->GameObject().GetComponent<UIAnswerLabel>() : nullptr;
    if (!label) return;
    if (engine::UIImage* mask = label->maskImg.Get()) {
        if (engine::UIRect* rect = mask->GameObject().GetComponent<engine::UIRect>()) rect->SetWidth(0);
        mask->GameObject().SetActive(false);
    }
    if (engine::UIText* judge = label->judgeText.Get()) judge->SetText("0");
    // The tick or cross belongs to the answer just judged, not to the next one.
    if (engine::UIText* mark = label->markText.Get()) mark->SetText("");
}

}  // namespace

// Shows the judgement, waits, then either starts the player's build or ends the player's run for
// this prompt. After that it sets the rivals going, brings the next prompt and clears the input.
// The build runs in routines of its own, so this one does not wait for the planks or the walk.
engine::Routine Keyboard::WaitForRun(bool asr) {
    ShowJudgeUI();
    const UIManager* ui = UIManager::instance.Get();
    // The wait is the mask's time plus 1.2 seconds: a goMaskImgTime of 2 gives 3.2, and without a
    // UIManager 1.2 seconds remain.
    co_await engine::WaitSeconds((ui ? ui->goMaskImgTime : 0) + 1.2f);
    HideUIForCharacterRun();
    // Read only after the wait, since the level may have been left in the meantime.
    GameManager* game = GameManager::instance.Get();
    // The race may have ended while the answers were shown: nobody builds then.
    if (!game || game->isRaceOver) co_return;
    PlayerController* player = Player();
    if (asr && player) {
        // Exactly the judged answer becomes planks, whatever was pressed since.
        player->contentStr = currentEntry;
        // Counts characters, not bytes, because each letter is one plank: a letter stored as two
        // bytes in UTF-8 must still count once. Both this and contentStr have to be set before
        // CreateAndMoveNew, which plans from them.
        game->bridgeCount = engine::Utf8Length(currentEntry);
        CreateAndMoveNew();
    } else {
        // With nothing to build there is no walk whose end could be reported, so the run is marked
        // complete and reported to the barrier here. Otherwise the barrier would keep waiting for
        // the player.
        if (player) {
            player->lastRollBridgeCount = 0;
            player->isCompleteRun = true;
        }
        game->JudgeCharecterIsCompleteRun(game->player);
    }
    if (game->isAi) {
        enemyCount = static_cast<int>(game->enemyList.size());
        for (const engine::ObjectRef& rival : game->enemyList) {
            engine::SceneObject* object = rival.Get();
            if (EnemyController* enemy = object ? object->GetComponent<EnemyController>() : nullptr) enemy->EnemyAnswerQuestion();
        }
    } else {
        // Rivals that do not answer still count among the characters the barrier waits for, so
        // they report at once.
        for (const engine::ObjectRef& rival : game->enemyList) game->JudgeCharecterIsCompleteRun(rival);
    }
    // Safe to change only now: the build above was planned from the player's own contentStr, not
    // from the prompt.
    game->ChangeTitle();
    tempBridgeArr.clear();
    answerIsRight = false;
    if (engine::UIText* target = targetText.Get()) target->SetText("");
    ResetInputLabel();
    co_await engine::NextFrame();
}

// Plans the whole build in one go, then starts one routine per plank laid and one for the walk,
// all running side by side. Does nothing without a manager or a player.
void Keyboard::CreateAndMoveNew() {
    GameManager* game = GameManager::instance.Get();
    PlayerController* player = Player();
    if (!game || !player) return;
    playerBridgeStartPos = player->playerBridgeStartPos;
    const BuildPlan plan = PlanAnswerBuild(*player, game->bridgeCount, player->contentStr, PlayerColour());
    overstepBrigeCount = plan.overstep;
    // places and carried are read in step, entry s of one belonging to entry s of the other. The
    // index is also passed on as the plank's delay index.
    for (int s = 0; s < plan.Laid(); ++s) StartRoutine(BurnBridge(plan.places[s], plan.carried[s], s), "BurnBridge");
    StartRoutine(DelayBeginWalk(), "DelayBeginWalk");
    tempTargetBridgeIndex = plan.End();
    tempCurrentBridgeIndex = player->currnetBridgeIndex;
}

// Gathers what the plank's flight needs when the routine starts; speed falls back to 0 and the
// owner's name to an empty one if the player is gone.
engine::Routine Keyboard::BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex) {
    const PlayerController* player = Player();
    const GameManager* game = GameManager::instance.Get();
    const std::string owner = game && game->player ? game->player->name : std::string();
    // Built before the co_await: g++ 12 mishandles temporaries inside a co_await expression.
    LightDef light = MakeLight(bInBridge, bInCarryBrige, delayIndex, player ? player->moveSpeed : 0, PlayerColour(), owner);
    co_await LightPlank(std::move(light));
}

engine::Routine Keyboard::DelayBeginWalk() {
    PlayerController* player = Player();
    co_await engine::WaitSeconds(player ? player->delayMoveTime : 0);
    // Fetched again because the player may have been destroyed during the wait; the pointer from
    // before it must not be used.
    if ((player = Player())) player->PlayerMoveByDopath();
    co_await engine::NextFrame();
}
