#pragma once
// A rival character: its answer to each prompt, its builds and walks, its
// part changes, its finish and its run clock. The twin of the player's
// controller and the player's parts of GameManager, on the rival's own fields.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sched/Routine.h"
#include "race/RaceCharacter.h"

class EnemyController : public RaceCharacter {
public:
    // The answer drawn for the current prompt is right.
    bool isAnswer = false;
    engine::Color nameCol;
    engine::ObjectRef enemyBridgeStartPos;
    engine::ObjectRef enemyCarryBridgePos;
    engine::ObjectRef enemyOriginStartPos;
    engine::ObjectRef enemyOriginBridgeStartPos;
    engine::ObjectRef enemySpine;
    engine::ObjectRef enemyName;
    engine::ObjectRef enemyNationalFlag;
    std::vector<std::string> bigLetterArr;

    EnemyController();

    engine::ObjectRef& PlankHolder() override { return enemyBridgeStartPos; }
    const engine::ObjectRef& CarryPoint() const override { return enemyCarryBridgePos; }
    const engine::ObjectRef& Spine() const override { return enemySpine; }
    const engine::ObjectRef& NameLabel() const override { return enemyName; }
    const engine::ObjectRef& Flag() const override { return enemyNationalFlag; }

    // --- Answering ---
    void ChoiceAnswerContent();
    void EnemyAnswerQuestion();

    // --- Building and walking ---
    void CreateAndMoveNew();
    engine::Routine BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex);
    void EnemyMoveByDopath();
    void SetCarryAni();
    void SetWalkAni();
    void SetRandomIdleAni();

    // --- Part changes ---
    engine::Routine CarryBridgesNew();
    void ChangePartAndChoiceTrack();
    engine::Routine BackBridgesNew();

    // --- Finish ---
    void ArrivedAcceptPrize();
    engine::Routine DestoryBridgeAndShowConfetti(engine::ObjectRef charater);

    // --- Stopping ---
    // Drops what is under way: the lighting of its build, its walk and turn,
    // and a pending part change or laying of carried planks.
    void DropPendingRun();

    // The answer picked at the latest draw.
    int RandomAnswerNum() const { return randomAnswerNum; }
    int CurrentAnswerContentCount() const { return currentAnswerContentCount; }

private:
    void SetMovingMode(const char* onFlag, const char* offFlag);
    void EndOfWalk();
    void ArrivedOnTrack(int part);
    engine::Color Colour() const;

    engine::ObjectRef moveDestination;
    int randomAnswerNum = 0;
    int currentAnswerContentCount = 0;
    int overstepBrigeCount = 0;
    int bridgeCountInCarry = 0;
    int overstepBrigeCountInPlatform = 0;
    int tempRandomAnswerIsRight = 0;
    int randomLitter = 0;
    int randomLitterInWrongAnswer = 0;
    std::string tempWrongAnswer;
    char tempNewChar = 0;
    char tempOldChar = 0;
    std::vector<std::pair<engine::ObjectRef, int>> rankCharacter;
    // Down when the prompt came: it answers nothing to it (ours).
    bool sitsOutPrompt = false;
};
