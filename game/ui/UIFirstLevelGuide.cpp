/*
 * Runs a small state machine once per frame: `next` is the index of the tip to come, Due decides
 * whether its moment is here, and ShowNext puts it up and moves on. Update feeds Due by watching
 * the game's answer flag rise and fall and by adding up two clocks. Every way out goes through
 * End, which stops Update's work and hides the skip area.
 */
#include "ui/UIFirstLevelGuide.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Settings.h"
#include "level/GameManager.h"
#include "ui/RacerStanding.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"
#include "ui/UIPopTip.h"

namespace {

void SetShown(const engine::ObjectRef& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void UIFirstLevelGuide::Start() {
    // Decided once here, so the setting that ShowNext writes at the first tip does not stop the
    // guide already under way.
    running = engine::Settings::GetInt("Level", 0) == 0 && engine::Settings::GetInt(SETTING_KEY, 0) == 0;
    SetShown(skipArea, false);
}

void UIFirstLevelGuide::Update() {
    if (!running) return;
    const GameManager* game = GameManager::instance.Get();
    const UIGame* pages = UIGame::instance.Get();
    const UIPage* gamePage = pages ? pages->pageGame.Get() : nullptr;
    // Frames that return here add nothing to the clocks, so the first tip's delay counts only time
    // with the game page on.
    if (!game || !gamePage || !gamePage->State()) return;
    const float dt = engine::GetTime().deltaTime;
    sincePage += dt;
    sinceTip += dt;
    // An answer runs from its confirmation until the run barrier opens the
    // next prompt. A tip on show then gives the judgement panel its place.
    if (game->isAnswerRuning && !answering) {
        answered = true;
        if (UIPopTip* list = guideList.Get()) list->Clear();
        if (next >= static_cast<int>(tips.size())) return End();
    }
    // The flag fell since the last frame, so one answer is done. Both edges compare against the
    // previous frame's value, so `answering` may be updated only after the two tests.
    if (!game->isAnswerRuning && answering) answersDone += 1;
    answering = game->isAnswerRuning;
    if (next < static_cast<int>(tips.size())) {
        if (Due()) ShowNext();
        return;
    }
    // The last tip came: the guide ends once it has been on show and gone.
    const UIPopTip* list = guideList.Get();
    if (!list) return End();
    // An empty list ends the guide only after an item has been seen on it; emptiness alone does
    // not prove that the last tip has come and gone.
    if (!list->activeItems.empty()) lastOnShow = true;
    if (lastOnShow && list->activeItems.empty()) End();
}

bool UIFirstLevelGuide::Due() {
    // A player who answers before the first tip comes knows how already.
    if (next == 0 && answered) next = 1;
    if (next == 0) return sincePage >= firstTipDelay;
    // When the first tip is left out, sinceTip has been counting since the page came in. With the
    // defaults, an answer at 0.8 seconds lets the second tip come at 3 seconds at the earliest;
    // after a first tip at 1 second it is 4.
    if (sinceTip < tipInterval) return false;
    // Dereferenced without a test because Update, the caller, has already returned if there is no
    // game.
    const GameManager& game = *GameManager::instance.Get();
    if (next == 1) {
        const std::vector<RacerStanding> standings = StandingsOf(game);
        // Only the first entry is looked at, and only if it is the player's; otherwise the tip
        // waits for the answer to finish.
        const bool gotPlanks = !standings.empty() && standings[0].isPlayer && standings[0].total > 0;
        return answered && (gotPlanks || answersDone >= 1);
    }
    return answersDone >= 2 || BumpNear();
}

bool UIFirstLevelGuide::BumpNear() const {
    const std::vector<RacerStanding> standings = StandingsOf(*GameManager::instance.Get());
    const engine::SceneObject* player = nullptr;
    for (const RacerStanding& racer : standings) {
        // Any racer down is enough, the player included, and needs no distance.
        if (racer.down) return true;
        if (racer.isPlayer) player = racer.character.Get();
    }
    if (!player) return false;
    for (const RacerStanding& racer : standings) {
        const engine::SceneObject* rival = racer.character.Get();
        if (racer.isPlayer || !rival) continue;
        engine::Vec3 apart = rival->transform.Position() - player->transform.Position();
        // Height is dropped, so only the distance along the ground counts: a rival 1.5 away and 5
        // higher is still near at the default of 2.
        apart.y = 0;
        if (glm::length(apart) < bumpDistance) return true;
    }
    return false;
}

void UIFirstLevelGuide::ShowNext() {
    // A flag of its own rather than a test for tip 0, since an early answer can make the second
    // tip the first one shown.
    if (!started) {
        started = true;
        engine::Settings::SetInt(SETTING_KEY, 1);
        SetShown(skipArea, true);
    }
    const std::string& tip = tips[next];
    if (UIPopTip* list = guideList.Get()) list->AddPureText(tip);
    engine::Log("guide: " + tip);
    next += 1;
    sinceTip = 0;
}

void UIFirstLevelGuide::Skip() {
    if (!running) return;
    if (UIPopTip* list = guideList.Get()) list->Clear();
    // Written here as well, because Skip may be called before ShowNext has stored it.
    engine::Settings::SetInt(SETTING_KEY, 1);
    engine::Log("guide: skipped");
    End();
}

void UIFirstLevelGuide::End() {
    // Also makes a later Skip return at once.
    running = false;
    next = static_cast<int>(tips.size());
    SetShown(skipArea, false);
}

ENGINE_REGISTER_COMPONENT(UIFirstLevelGuide) {
    type.Field("guideList", &UIFirstLevelGuide::guideList)
        .Field("skipArea", &UIFirstLevelGuide::skipArea)
        .Field("tips", &UIFirstLevelGuide::tips)
        .Field("firstTipDelay", &UIFirstLevelGuide::firstTipDelay)
        .Field("tipInterval", &UIFirstLevelGuide::tipInterval)
        .Field("bumpDistance", &UIFirstLevelGuide::bumpDistance)
        .Method("Skip", &UIFirstLevelGuide::Skip);
}
