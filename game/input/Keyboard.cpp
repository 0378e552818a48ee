/*
 * Handles the on-screen answer keys, from typing to the verdict. Touch and BackKeyBoard edit the
 * target label, copy the result to the system keyboard and refresh the letter count and tips. The
 * confirming methods lead to JudgeCurrentEntry, which compares the entry with the accepted
 * answers, locks input through the game's isAnswerRuning flag and starts the WaitForRun routine.
 * ShowJudgeUI reveals the verdicts of rivals and player, and HideUIForCharacterRun clears the
 * pages. State shared between keys lives in GameManager and UIManager, and most steps tolerate
 * either being absent.
 */
#include "input/Keyboard.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "level/GameManager.h"
#include "level/QuestionBank.h"
#include "race/EnemyController.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIManager.h"
#include "util/TextUtils.h"

namespace {

UIAnswerLabel* InputLabel() {
    UIManager* ui = UIManager::instance.Get();
    TestUIPage* input = ui ? ui->inputObjUI.Get() : nullptr;
    return input ? input->GameObject().GetComponent<UIAnswerLabel>() : nullptr;
}

void SetText(const engine::Ref<engine::UIText>& label, const std::string& text) {
    if (engine::UIText* l = label.Get()) l->SetText(text);
}

// The note under the answer shows while it has something to say.
void ShowNote(const UIManager& ui, const std::string& note) {
    SetText(ui.correctionText, note);
    if (engine::SceneObject* shown = ui.correctionNote.Get()) shown->SetActive(!note.empty());
}

std::string TextOf(const engine::Ref<engine::UIText>& label) {
    const engine::UIText* l = label.Get();
    return l ? l->text : std::string();
}

// The count uses the same label that ShowJudgeUI later overwrites with "X" for a wrong answer.
void ShowLetterCount(int count) {
    if (UIAnswerLabel* label = InputLabel()) SetText(label->judgeText, std::to_string(count));
}

// Each frame the answer label is rewritten from the system keyboard's text, so
// an on-screen key writes its edit through to that text; otherwise the next
// frame would wipe the letter it typed.
void WriteThrough(const std::string& answer) {
    GameManager* game = GameManager::instance.Get();
    if (game && game->systemKeyboard) game->systemKeyboard->SetText(answer);
}

}  // namespace

// --- Typing ---

// From a confirmation until the next prompt the judged answer stands: a key
// still flashes (and its button clicks) but edits nothing.
void Keyboard::Touch() {
    engine::UIText* target = targetText.Get();
    if (AnswerUnderWay()) {
        ButtonImageColorChange();
        return;
    }
    // The limit counts characters, not bytes, so accented letters use up no extra room. A full
    // answer ignores the key without a flash.
    if (!target || engine::Utf8Length(target->text) >= static_cast<int>(MAX_ANSWER_LENGTH)) return;
    target->SetText(target->text + TextOf(keyText));
    WriteThrough(target->text);
    const int length = engine::Utf8Length(target->text);
    // bridgeCount follows the number of letters typed, so each edit has to refresh it along with
    // the label.
    if (GameManager* game = GameManager::instance.Get()) game->bridgeCount = length;
    ShowLetterCount(length);
    GetAnswersToTip();
    ButtonImageColorChange();
}

void Keyboard::BackKeyBoard() {
    engine::UIText* target = targetText.Get();
    if (AnswerUnderWay()) {
        ButtonImageColorChange();
        return;
    }
    // With nothing to delete, the key does not flash either.
    if (!target || target->text.empty()) return;
    content = target->text;
    newContent = engine::Utf8DropLast(content);
    target->SetText(newContent);
    WriteThrough(newContent);
    const int length = engine::Utf8Length(newContent);
    if (GameManager* game = GameManager::instance.Get()) game->bridgeCount = length;
    ShowLetterCount(length);
    GetAnswersToTip();
    ButtonImageColorChange();
}

void Keyboard::ButtonImageColorChange() {
    engine::Transform* face = GetTransform().GetChild(0);
    engine::UIImage* image = face ? face->Object().GetComponent<engine::UIImage>() : nullptr;
    if (!image) return;
    // A quick second tap would otherwise leave two tweens working on one image. The colour is then
    // reset, so each flash starts from the same dark shade; two yoyo passes of 0.1 seconds go to
    // pink and back.
    if (tweener.IsActive()) tweener.Kill();
    image->color = engine::Color{0, 0, 0, 0.9411765f};
    tweener = engine::TweenImageColor(*image, engine::Color{1, 0.5f, 0.5f, 1}, 0.1f)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(2, engine::LoopType::Yoyo);
}

// --- Confirming ---

bool Keyboard::AnswerUnderWay() const {
    const GameManager* game = GameManager::instance.Get();
    // Without a game manager this is false, so keys can still type but JudgeCurrentEntry does
    // nothing.
    return game && game->isAnswerRuning;
}

// Needs currentEntry already in capitals, since just the accepted answers are converted: "CAT"
// matches an accepted "cat", while "cat" does not. It also needs answerIsRight to be false on
// entry, because the loop can raise it but does not lower it.
void Keyboard::JudgeCurrentEntry() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    for (const std::string& answer : game->currentTitle.answerArr) {
        if (currentEntry == TextUtils::ToUpper(answer)) {
            answerIsRight = true;
            break;
        }
    }
    // Set before the routine starts, so a key pressed straight after finds the answer locked.
    game->isAnswerRuning = true;
    // One line per judgement, so a headless run shows the verdicts.
    engine::Log("judged: " + currentEntry + (answerIsRight ? " right" : " wrong"));
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(answerIsRight ? "RightAnswer" : "WrongAnswer");
    StartRoutine(WaitForRun(answerIsRight), "WaitForRun");
}

void Keyboard::ConfirmKeyBoard() {
    GameManager* game = GameManager::instance.Get();
    if (AnswerUnderWay()) {
        ButtonImageColorChange();
        return;
    }
    if (game) game->completeCount = 0;
    const engine::UIText* prompt = game ? game->TitleLabel() : nullptr;
    // The prompt text "Empty" marks that no question is left; the key then flashes and nothing is
    // judged.
    const bool exhausted = prompt && prompt->text == "Empty";
    if (!exhausted) {
        const std::string entry = TextOf(targetText);
        // An empty answer is not judged and leaves input unlocked, so the player can go on typing.
        if (entry.empty()) {
            ButtonImageColorChange();
            engine::Log("return");
            return;
        }
        // Counted again from the text being judged, because it may not have come through Touch.
        if (game) game->bridgeCount = engine::Utf8Length(entry);
        currentEntry = entry;
        JudgeCurrentEntry();
    }
    ButtonImageColorChange();
}

// Judges currentEntry as it stands, without reading targetText or testing for an empty answer, so
// the entry must be in place before the call.
void Keyboard::ConfirmSystemKeyboard() {
    GameManager* game = GameManager::instance.Get();
    if (AnswerUnderWay()) return;
    if (game) game->completeCount = 0;
    JudgeCurrentEntry();
}

void Keyboard::GetAnswerToInputObjButton(std::string selfText) {
    GameManager* game = GameManager::instance.Get();
    // A tip picked while an answer is judged would rewrite the judged answer.
    if (!game || AnswerUnderWay()) return;
    // The tip is written to the system keyboard as well as the label, since the label is rewritten
    // from that keyboard's text each frame.
    if (game->systemKeyboard) game->systemKeyboard->SetText(selfText);
    game->tempKeepContent = selfText;
    game->isSystemRuning = true;
    UIManager* ui = UIManager::instance.Get();
    TestUIPage* input = ui ? ui->inputObjUI.Get() : nullptr;
    if (input) SetText(input->contentText, selfText);
    ShowLetterCount(engine::Utf8Length(selfText));
    if (TestUIPage* tip = ui ? ui->tipUI.Get() : nullptr) tip->PageScaleOut();
    // Comes last because ConfirmKeyBoard reads its entry from a label at the moment it is called,
    // and judging locks further edits.
    if (Keyboard* confirm = game->invokeConfirmMethod.Get()) confirm->ConfirmKeyBoard();
}

// --- Judging ---

void Keyboard::ShowJudgeUI() {
    UIManager* ui = UIManager::instance.Get();
    GameManager* game = GameManager::instance.Get();
    if (!ui || !game) return;
    if (TestUIPage* judge = ui->judgeAnswerUI.Get()) judge->PageIn();
    UIAnswerLabel* input = InputLabel();
    engine::UIImage* inputMask = input ? input->maskImg.Get() : nullptr;
    if (inputMask) inputMask->GameObject().SetActive(true);
    // Rivals and labels are paired by index. A rival without a label is skipped entirely and makes
    // no choice of answer here.
    for (size_t i = 0; i < game->enemyList.size(); ++i) {
        engine::SceneObject* rival = game->enemyList[i].Get();
        EnemyController* enemy = rival ? rival->GetComponent<EnemyController>() : nullptr;
        UIAnswerLabel* label = i < ui->judgeAnswerList.size() ? ui->judgeAnswerList[i].Get() : nullptr;
        if (!enemy || !label) continue;
        // The choice has to come first, since the lines below read the verdict and text from the
        // enemy.
        enemy->ChoiceAnswerContent();
        label->answerIsRight = enemy->isAnswer;
        // A right answer shows its length, so "TIGER" gives 5; a wrong one shows "X".
        SetText(label->judgeText, enemy->isAnswer ? std::to_string(engine::Utf8Length(enemy->contentStr)) : "X");
        SetText(label->answerContentText, TextUtils::ToUpper(enemy->contentStr));
        label->GoMaskImg();
    }
    ShowCorrection(*ui, *game);
    // The rivals' results and the correction appear even when the player's own label is missing.
    if (!input) return;
    input->answerIsRight = answerIsRight;
    // A right answer keeps the letter count already displayed there.
    if (!answerIsRight) SetText(input->judgeText, "X");
    input->GoMaskImg();
}

void Keyboard::ShowCorrection(const UIManager& ui, const GameManager& game) const {
    std::string note;
    if (!answerIsRight) {
        // The bank lists its favourite answer first; that one is the player's lesson.
        const std::vector<std::string>& accepted = game.currentTitle.answerArr;
        // With "cat" listed first the note reads "WRONG: CAT"; with no accepted answers it is
        // plain "WRONG". A right answer leaves it empty, which makes ShowNote hide the note.
        note = accepted.empty() ? "WRONG" : "WRONG: " + TextUtils::ToUpper(accepted.front());
    }
    ShowNote(ui, note);
}

void Keyboard::HideUIForCharacterRun() {
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    // The note is an object of its own rather than one of the pages below, so it is emptied and
    // hidden separately.
    ShowNote(*ui, "");
    if (TestUIPage* title = ui->titleUI.Get()) title->PageOut();
    if (TestUIPage* input = ui->inputObjUI.Get()) input->PageOut();
    if (TestUIPage* judge = ui->judgeAnswerUI.Get()) judge->PageOut();
    if (TestUIPage* tip = ui->tipUI.Get()) tip->PageScaleOut();
}

ENGINE_REGISTER_COMPONENT(Keyboard) {
    type.Field("targetText", &Keyboard::targetText)
        .Field("keyText", &Keyboard::keyText)
        .Field("overstepBrigeCount", &Keyboard::overstepBrigeCount)
        .Method("Touch", &Keyboard::Touch)
        .Method("BackKeyBoard", &Keyboard::BackKeyBoard)
        .Method("ConfirmKeyBoard", &Keyboard::ConfirmKeyBoard)
        .Method("ConfirmSystemKeyboard", &Keyboard::ConfirmSystemKeyboard)
        .Method("GetAnswerToInputObjButton", &Keyboard::GetAnswerToInputObjButton)
        .Method("ButtonImageColorChange", &Keyboard::ButtonImageColorChange)
        .Method("ShowJudgeUI", &Keyboard::ShowJudgeUI)
        .Method("HideUIForCharacterRun", &Keyboard::HideUIForCharacterRun)
        .Method("GetAnswersToTip", &Keyboard::GetAnswersToTip)
        .Method("WaitForRun", &Keyboard::WaitForRun)
        .Method("CreateAndMoveNew", &Keyboard::CreateAndMoveNew)
        .Method("DelayBeginWalk", &Keyboard::DelayBeginWalk);
}
