#pragma once
// A rival character: its answer to each prompt (drawn when the player
// confirms), and the state of its run. The race's movement, building and
// collisions join this component with the race.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class EnemyController : public engine::Component {
public:
    int currnetBridgeIndex = 0;
    int targetBridgeIndex = 0;
    int currentPart = 0;
    int totalBridge = 0;
    int lastRollBridgeCount = 0;
    float moveSpeed = 0;
    bool isCompleteRun = false;
    bool isDead = false;
    bool isAnswer = false;
    std::string contentStr;
    std::vector<std::string> bigLetterArr;

    EnemyController();

    void Start() override;

    // Draws the rival's answer to the prompt on show.
    void ChoiceAnswerContent();
    // Acts on the drawn answer: a right one builds, a wrong one ends the rival's run for the prompt.
    void EnemyAnswerQuestion();

private:
    int randomAnswerNum = 0;
    std::vector<engine::ObjectRef> tempBridgeArr;
    int tempRandomAnswerIsRight = 0;
    int randomLitter = 0;
    int randomLitterInWrongAnswer = 0;
    std::string tempWrongAnswer;
    char tempNewChar = 0;
    char tempOldChar = 0;
};
