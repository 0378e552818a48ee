#include "race/EnemyController.h"

#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "level/GameManager.h"

EnemyController::EnemyController() {
    for (char c = 'A'; c <= 'Z'; ++c) bigLetterArr.push_back(std::string(1, c));
}

void EnemyController::Start() { isCompleteRun = true; }

void EnemyController::ChoiceAnswerContent() {
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    engine::Rng& rng = engine::Random();
    tempRandomAnswerIsRight = rng.Range(0, static_cast<int>(game->randomAnswerSuccessRate.size()));
    const auto verdict = game->randomAnswerSuccessRate.find(tempRandomAnswerIsRight);
    isAnswer = verdict != game->randomAnswerSuccessRate.end() && verdict->second;
    const std::vector<std::string>& answers = game->currentTitle.answerArr;
    randomAnswerNum = rng.Range(0, static_cast<int>(answers.size()));
    std::string answer = randomAnswerNum < static_cast<int>(answers.size()) ? answers[randomAnswerNum] : std::string();
    if (!isAnswer && !answer.empty()) {
        tempWrongAnswer = answer;
        randomLitterInWrongAnswer = rng.Range(0, static_cast<int>(answer.size()));
        tempOldChar = answer[randomLitterInWrongAnswer];
        randomLitter = rng.Range(0, 26);
        tempNewChar = bigLetterArr[randomLitter][0];
        for (char& c : answer) {
            if (c == tempOldChar) c = tempNewChar;
        }
    }
    contentStr = answer;
}

void EnemyController::EnemyAnswerQuestion() {
    GameManager* game = GameManager::instance.Get();
    // Until the race builds planks, a right answer ends the rival's run as a wrong one does.
    isCompleteRun = true;
    lastRollBridgeCount = 0;
    if (game) game->JudgeCharecterIsCompleteRun(&GameObject());
    tempBridgeArr.clear();
}

ENGINE_REGISTER_COMPONENT(EnemyController) {
    type.Field("currnetBridgeIndex", &EnemyController::currnetBridgeIndex)
        .Field("targetBridgeIndex", &EnemyController::targetBridgeIndex)
        .Field("currentPart", &EnemyController::currentPart)
        .Field("totalBridge", &EnemyController::totalBridge)
        .Field("lastRollBridgeCount", &EnemyController::lastRollBridgeCount)
        .Field("moveSpeed", &EnemyController::moveSpeed)
        .Field("isCompleteRun", &EnemyController::isCompleteRun)
        .Field("isDead", &EnemyController::isDead)
        .Field("isAnswer", &EnemyController::isAnswer)
        .Field("contentStr", &EnemyController::contentStr)
        .Method("ChoiceAnswerContent", &EnemyController::ChoiceAnswerContent)
        .Method("EnemyAnswerQuestion", &EnemyController::EnemyAnswerQuestion);
}
