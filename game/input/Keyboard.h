#pragma once
// One key of the on-screen answer keyboard, and the answer entry around it:
// typing, deleting, the key flash, confirming and judging, the answer tips
// and the answer sequence that follows a confirmation. The component named by
// GameManager::invokeConfirmMethod also serves the system keyboard and the tips.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/sched/Routine.h"
#include "engine/tweening/Tween.h"

namespace engine {
class UIText;
}

class GameManager;
class UIManager;

class Keyboard : public engine::Component {
public:
    engine::Ref<engine::UIText> targetText;
    engine::Ref<engine::UIText> keyText;
    engine::ObjectRef playerBridgeStartPos;
    engine::Tween tweener;
    int targetTextContentCount = 0;
    float tipContentInterval = 0;
    std::string tempComparisonStr;
    std::vector<std::string> tipAnswersArr;
    std::vector<engine::ObjectRef> tipAnswersPrefabArr;
    std::string content;
    std::string newContent;
    std::vector<engine::ObjectRef> tempBridgeArr;
    std::string currentEntry;
    int overstepBrigeCount = 0;

    // --- Typing ---
    void Touch();
    void BackKeyBoard();
    void ButtonImageColorChange();

    // --- Confirming ---
    void ConfirmKeyBoard();
    void ConfirmSystemKeyboard();
    void GetAnswerToInputObjButton(std::string selfText);

    // --- Judging and the race hand-off ---
    void ShowJudgeUI();
    void HideUIForCharacterRun();
    engine::Routine WaitForRun(bool asr);

    // --- The player's build ---
    void CreateAndMoveNew();
    engine::Routine BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex);
    engine::Routine DelayBeginWalk();

    // --- Tips ---
    void GetAnswersToTip();

    bool AnswerIsRight() const { return answerIsRight; }

private:
    // Starts the answer sequence for `currentEntry`, judged against the prompt's answers.
    void JudgeCurrentEntry();
    // Refused while an answer is being judged or run, so one answer never counts twice.
    bool AnswerUnderWay() const;
    void ClearTips();
    // After a wrong answer: "WRONG" and the prompt's first accepted answer; cleared for a right one.
    void ShowCorrection(const UIManager& ui, const GameManager& game) const;
    void LayOutTips();

    bool answerIsRight = false;
    int enemyCount = 0;
    int tempCurrentBridgeIndex = 0;
    int tempTargetBridgeIndex = 0;
};
