// GameManager: the system keyboard, the run barrier and the level flow.
#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Settings.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/PauseControl.h"
#include "ui/UIGame.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"
#include "ui/UIPopTip.h"
#include "level/QuestionBank.h"
#include "util/TextUtils.h"

namespace {

// Both openings of the system keyboard use these options.
engine::TouchKeyboardDef AnswerKeyboard(const std::string& text) {
    engine::TouchKeyboardDef def;
    // The starting text is empty for the first opening and tempKeepContent for later ones.
    def.text = text;
    def.type = engine::KeyboardType::Default;
    def.autocorrection = false;
    def.multiline = false;
    def.secure = false;
    def.alert = false;
    def.characterLimit = static_cast<int>(MAX_ANSWER_LENGTH);
    return def;
}

// Any missing link, from the manager to the input page to the component, gives null. The chain is
// walked again on each call, so no pointer is kept across a scene load.
UIAnswerLabel* InputLabel() {
    UIManager* ui = UIManager::instance.Get();
    TestUIPage* input = ui ? ui->inputObjUI.Get() : nullptr;
    return input ? input->GameObject().GetComponent<UIAnswerLabel>() : nullptr;
}

engine::UIText* AnswerText() {
    UIManager* ui = UIManager::instance.Get();
    TestUIPage* input = ui ? ui->inputObjUI.Get() : nullptr;
    return input ? input->contentText.Get() : nullptr;
}

// A label that is not set is skipped, so the status labels are optional.
void SetLabel(const engine::Ref<engine::UIText>& label, const std::string& text) {
    if (engine::UIText* l = label.Get()) l->SetText(text);
}

}  // namespace

// --- System keyboard ---

void GameManager::InitSystemKeyBoard() {
    engine::TouchKeyboards().hideInput = true;
    systemKeyboard = engine::TouchKeyboards().Open(AnswerKeyboard(""));
    // The keyboard is created but left inactive, so the field is filled before the level starts.
    systemKeyboard->SetActive(false);
}

// Replaces the held keyboard with a new one that starts from tempKeepContent. That is the text
// saved when focus was lost, or nothing after a confirmation or a new prompt.
void GameManager::CallSystemKeyBoard() { systemKeyboard = engine::TouchKeyboards().Open(AnswerKeyboard(tempKeepContent)); }

// Reopens just when the keyboard held here is still the service's current one, so one opened by
// something else is left alone.
void GameManager::ReopenSystemKeyBoard() {
    engine::TouchKeyboardService& keyboards = engine::TouchKeyboards();
    if (systemKeyboard && systemKeyboard == keyboards.Current()) keyboards.Reopen();
}

void GameManager::HoldInputUnderPages() const {
    const UIGame* pages = UIGame::instance.Get();
    // Assigned on every call, both ways: the hold ends by itself once the game is no longer
    // covered, and without a UIGame there is no hold.
    engine::TouchKeyboards().inputHeld = pages && pages->GameCovered();
}

// One pass of syncing: first the text between keyboard and answer label, then the labels, then the
// keyboard's status. The status comes last because its branches depend on the text that was just
// shown.
void GameManager::MirrorSystemKeyboard() {
    if (!systemKeyboard) return;
    engine::UIText* answer = AnswerText();
    // From a confirmation until the barrier opens the next prompt the judged
    // answer stands: the keyboard is put back to the label, not the other way.
    if (isAnswerRuning) {
        if (answer) systemKeyboard->SetText(answer->text);
    } else if (answer) {
        // The upper-case form goes to the label alone; the keyboard keeps what was typed.
        answer->SetText(TextUtils::ToUpper(systemKeyboard->Text()));
    }
    // Read back after the sync. Without an answer label this is empty, so Done then counts as
    // nothing typed.
    const std::string shown = answer ? answer->text : std::string();
    // While an answer is judged the label shows its verdict ("X" or the count), not the typing.
    UIAnswerLabel* label = InputLabel();
    // Counts characters, not bytes: an accented letter stored in two bytes counts as 1.
    if (label && !isAnswerRuning) SetLabel(label->judgeText, std::to_string(engine::Utf8Length(shown)));
    const engine::KeyboardStatus status = systemKeyboard->Status();
    SetLabel(getKeyboardState, engine::KeyboardStatusName(status));
    SetLabel(checkSystemRun, isSystemRuning ? "True" : "False");
    Keyboard* confirm = invokeConfirmMethod.Get();
    if (!isSystemRuning && confirm) confirm->GetAnswersToTip();
    if (status == engine::KeyboardStatus::LostFocus) {
        // Saved as typed, not in upper case, so that CallSystemKeyBoard can open the next keyboard
        // with it.
        tempKeepContent = systemKeyboard->Text();
    } else if (status == engine::KeyboardStatus::Done && !isSystemRuning && shown.empty()) {
        // Done with nothing typed judges nothing: the keyboard is ready for typing again.
        systemKeyboard->SetActive(true);
    } else if (status == engine::KeyboardStatus::Done && !isSystemRuning) {
        SetLabel(isInIn, "inininininin");
        // Set before the answer is confirmed. The status can still be Done on the next pass, and
        // this flag keeps the same answer from being confirmed twice; the barrier clears it again.
        isSystemRuning = true;
        tempKeepContent.clear();
        if (confirm) confirm->ConfirmKeyBoard();
    }
}

// --- The run barrier ---

bool GameManager::HasReportedRun(const engine::SceneObject& character) const {
    // completeCount goes back to 0 at every release and every confirmation: a new prompt.
    if (completeCount == 0) return false;
    for (const engine::ObjectRef& reported : reportedRuns) {
        if (reported.Get() == &character) return true;
    }
    return false;
}

// Characters report here when their run ends, and the last one to report releases the barrier,
// which brings back the prompt and an empty keyboard. With characterCount 4, the first three
// reports just raise completeCount to 3; the fourth makes it 4 and opens the next prompt.
void GameManager::JudgeCharecterIsCompleteRun(engine::ObjectRef character) {
    // After the race no prompt comes back.
    if (isRaceOver) return;
    engine::SceneObject* object = character.Get();
    // A count of 0 starts a new round, so names left from an unfinished round must go or they
    // would build up in the list.
    if (completeCount == 0) reportedRuns.clear();
    // An object with another tag, or none at all, adds nothing but still reaches the comparison
    // below.
    if (object && (object->CompareTag("Player") || object->CompareTag("Enemy"))) {
        // A second report from the same character in one round is dropped, so it can't stand in
        // for one that is still running.
        if (HasReportedRun(*object)) return;
        reportedRuns.emplace_back(object);
        completeCount += 1;
    }
    if (completeCount != characterCount) return;
    reportedRuns.clear();
    if (UIManager* ui = UIManager::instance.Get()) {
        if (TestUIPage* title = ui->titleUI.Get()) title->PageIn();
        if (TestUIPage* input = ui->inputObjUI.Get()) input->PageIn();
    }
    completeCount = 0;
    if (systemKeyboard) systemKeyboard->SetText("");
    // A key tapped in the very next frame starts the new answer, not the last one.
    if (engine::UIText* answer = AnswerText()) answer->SetText("");
    isSystemRuning = false;
    isAnswerRuning = false;
    // Must come before CallSystemKeyBoard, which opens the new keyboard with this text.
    tempKeepContent.clear();
    CallSystemKeyBoard();
    ShowNoMoreQuestions();
}

void GameManager::ShowNoMoreQuestions() {
    const engine::UIText* prompt = TitleLabel();
    // The title text "Empty" is the sign that the questions have run out. Nothing is shown once
    // the destination is reached.
    if (!prompt || prompt->text != "Empty" || isArrivedDestination) return;
    const UIGame* pages = UIGame::instance.Get();
    UIPage* page = pages ? pages->pageNoQuestions.Get() : nullptr;
    if (!page) return;
    engine::Log("no more questions");
    page->In();
}

// --- Level flow ---

void GameManager::StartGame() {
    // A second call does nothing, so the level start is logged once and one keyboard is opened.
    if (isStarted) return;
    isStarted = true;
    if (UIGame* pages = UIGame::instance.Get()) {
        if (UIPage* game = pages->pageGame.Get()) game->In();
    }
    if (UIManager* ui = UIManager::instance.Get()) {
        if (TestUIPage* title = ui->titleUI.Get()) title->PageIn();
        if (TestUIPage* input = ui->inputObjUI.Get()) input->PageIn();
    }
    WarnIfProgressIsNotKept();
    // The stored level counts from 0 and the event from 1: a stored 0 is sent as 1.
    eventParameters["level_name"] = engine::Settings::GetInt("Level", 0) + 1;
    engine::Analytics::LogEvent("level_start", eventParameters);
    // Emptied after sending so that these values don't go out with a later event.
    eventParameters.clear();
    StartRoutine(HideTipUI(), "HideTipUI");
    CallSystemKeyBoard();
    ShowNoMoreQuestions();
}

engine::Routine GameManager::StartWithoutMenu() {
    // The start is put off by one frame.
    co_await engine::NextFrame();
    StartGame();
}

// Told once a run, as the level starts: the failed write was the last level's.
void GameManager::WarnIfProgressIsNotKept() {
    // Static, so it outlives this object and still holds after a scene is reloaded.
    static bool warned = false;
    if (warned || !engine::Settings::SaveFailing()) return;
    const UIGame* pages = UIGame::instance.Get();
    UIPopTip* list = pages ? pages->popTipNotification.Get() : nullptr;
    if (!list) return;
    // Set after the list is found, so a level without the notification list leaves the warning for
    // a later start.
    warned = true;
    list->AddPureText("PROGRESS IS NOT BEING SAVED");
    engine::Log("pop tip: PROGRESS IS NOT BEING SAVED");
}

engine::Routine GameManager::HideTipUI() {
    co_await engine::WaitSeconds(0.2f);
    UIManager* ui = UIManager::instance.Get();
    TestUIPage* tip = ui ? ui->tipUI.Get() : nullptr;
    if (tip) {
        // ui needs no test of its own here, as tip can be non-null just when ui is.
        if (engine::UIRect* content = ui->tipContentText.Get()) content->SetLocalPosition({0, 50, 0});
        tip->PageScaleOut();
    }
    co_await engine::NextFrame();
}

void GameManager::ReStartGame() { ReloadLevel(true); }

void GameManager::GoHome() { ReloadLevel(false); }

void GameManager::ReloadLevel(bool startAtOnce) {
    // Shared with NextGame, so whichever exit comes first wins and a second press can't load
    // another scene.
    if (isLeaving) return;
    isLeaving = true;
    startOnLoad = startAtOnce;
    engine::World& world = GetWorld();
    world.LoadScene(world.ActiveSceneIndex());
}

// Stores the next level before loading its scene. With a stored level of 4, currentLevelLoad
// becomes 5 and 5 is stored; at MAX_STORED_LEVEL the stored value stays the same.
void GameManager::NextGame() {
    if (isLeaving) return;
    isLeaving = true;
    currentLevelLoad = StoredLevel();
    if (currentLevelLoad == 0) engine::Settings::SetInt("Level", 0);
    const int level = StoredLevel();
    currentLevelLoad += 1;
    // The last level kept is played again rather than overflowing.
    const int next = std::min(level + 1, MAX_STORED_LEVEL);
    engine::Settings::SetInt("Level", next);
    GetWorld().LoadScene(SceneOfLevel(next));
}

bool GameManager::PlayerPlaced() const {
    const engine::SceneObject* own = player.Get();
    if (!own) return false;
    // Looks at the first three prize names at most, and copes with fewer. The match is by object
    // name, so the player's name must differ from those of the other characters.
    for (std::size_t place = 0; place < prizeNames.size() && place < 3; ++place) {
        if (prizeNames[place] == own->name) return true;
    }
    return false;
}

// Does nothing unless the player is placed. On the last level of a round it takes two calls: the
// first swaps the success page for the final page and returns, and the next finds the final page's
// State() true and goes on to NextGame. Without a final page the first call moves on directly.
void GameManager::AdvanceLevel() {
    if (!PlayerPlaced()) return;
    const bool lastOfRound = LevelInRound(engine::Settings::GetInt("Level", 0)) == LEVEL_SCENE_COUNT;
    UIGame* pages = UIGame::instance.Get();
    UIPage* final = pages ? pages->pageFinal.Get() : nullptr;
    if (lastOfRound && final && !final->State()) {
        if (UIPage* succeeded = pages->pageSucceeded.Get()) succeeded->Out();
        final->In();
        return;
    }
    NextGame();
}

void GameManager::InitCallback() {
    if (engine::SocialSdk::IsInitialized()) {
        engine::SocialSdk::ActivateApp();
    } else {
        engine::Log("Failed to initialise the social SDK");
    }
}

// A game the player paused stays paused when it is shown again.
void GameManager::OnHideGame(bool isGameShown) {
    // Time runs at 1 just when the game is shown and no pause holds it; in every other case it
    // stands at 0.
    engine::GetTime().timeScale = isGameShown && !PauseControl::HoldsTime() ? 1.0f : 0.0f;
}

void GameManager::TestChangeColor() {
    engine::SceneObject* target = changeTarget.Get();
    engine::MeshRenderer* renderer = target ? target->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    // Copied before the fade starts, so the log line shows the colour the fade begins from.
    const engine::Color c = renderer->GetMaterial().color;
    char line[96];
    std::snprintf(line, sizeof line, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    engine::Log(line);
    engine::TweenMaterialColor(*renderer, engine::Color{0, 1, 0.11764706f, 1}, 0.8f);
}
