// Keyboard: the answer sequence that follows a confirmation.
#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "race/EnemyController.h"
#include "ui/TestUIPage.h"
#include "ui/UIAnswerLabel.h"
#include "ui/UIManager.h"

namespace {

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
}

}  // namespace

// Until the race lays planks, a right answer ends the player's run for the
// prompt as a wrong one does, so the prompt cycle goes on.
engine::Routine Keyboard::WaitForRun(bool asr) {
    (void)asr;
    ShowJudgeUI();
    const UIManager* ui = UIManager::instance.Get();
    co_await engine::WaitSeconds((ui ? ui->goMaskImgTime : 0) + 1.2f);
    HideUIForCharacterRun();
    GameManager* game = GameManager::instance.Get();
    if (!game) co_return;
    game->JudgeCharecterIsCompleteRun(game->player);
    if (game->isAi) {
        enemyCount = static_cast<int>(game->enemyList.size());
        for (const engine::ObjectRef& rival : game->enemyList) {
            engine::SceneObject* object = rival.Get();
            if (EnemyController* enemy = object ? object->GetComponent<EnemyController>() : nullptr) enemy->EnemyAnswerQuestion();
        }
    } else {
        for (const engine::ObjectRef& rival : game->enemyList) game->JudgeCharecterIsCompleteRun(rival);
    }
    game->ChangeTitle();
    tempBridgeArr.clear();
    answerIsRight = false;
    if (engine::UIText* target = targetText.Get()) target->SetText("");
    ResetInputLabel();
    co_await engine::NextFrame();
}
