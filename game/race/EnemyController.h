#pragma once
// A rival character: its answer to each prompt, its builds and walks, its
// part changes, its finish and its run clock. The twin of the player's
// controller and the player's parts of GameManager, on the rival's own fields.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sched/Routine.h"
#include "engine/tweening/Tween.h"

class EnemyController : public engine::Component {
public:
    int currnetBridgeIndex = 0;
    int targetBridgeIndex = 0;
    int currentPart = 0;
    int totalBridge = 0;
    int lastRollBridgeCount = 0;
    int lastPartTrackIndex = 0;
    float moveSpeed = 0;
    float walkSpeed = 0;
    float delayMoveTime = 0;
    float reckonTimeValue = 0;
    float arrivedTime = 0;
    engine::Vec3 amendMoveValue{0, 0, 0};
    bool isInPlatForm = false;
    bool isCompleteRun = false;
    bool isDead = false;
    bool isAnswer = false;
    std::string contentStr;
    engine::Color nameCol;
    engine::ObjectRef enemyBridgeStartPos;
    engine::ObjectRef enemyCarryBridgePos;
    engine::ObjectRef enemyOriginStartPos;
    engine::ObjectRef enemyOriginBridgeStartPos;
    engine::ObjectRef enemySpine;
    engine::ObjectRef enemyName;
    engine::ObjectRef enemyNationalFlag;
    std::vector<engine::Vec3> doPathPointArr;
    std::vector<engine::ObjectRef> carryBridgeArr;
    engine::Tween twee;
    engine::Tween tweeRotate;
    std::vector<std::string> bigLetterArr;
    engine::RoutineId aniThread = 0;

    EnemyController();

    void Start() override;

    // --- Answering ---
    void ChoiceAnswerContent();
    void EnemyAnswerQuestion();

    // --- Building and walking ---
    void CreateAndMoveNew();
    engine::Routine BurnBridge(engine::ObjectRef bInBridge, engine::ObjectRef bInCarryBrige, int delayIndex);
    void EnemyMoveByDopath();
    engine::Routine BeginReckonByTime();
    void SetCarryAni();
    void SetWalkAni();
    void SetRandomIdleAni();
    engine::Routine PlayRandomIdleAniWithInterval();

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
    void StopIdleCycle();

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
    std::vector<engine::ObjectRef> tempBridgeArr;
    int bridgeCountInCarry = 0;
    int overstepBrigeCountInPlatform = 0;
    int tempRandomAnswerIsRight = 0;
    int randomLitter = 0;
    int randomLitterInWrongAnswer = 0;
    std::string tempWrongAnswer;
    char tempNewChar = 0;
    char tempOldChar = 0;
    std::vector<std::pair<engine::ObjectRef, int>> rankCharacter;
    int tempRandomIdle = 0;
    int ttttt = 0;
    float randomPRIWaitTime = 0;
    float randomPRIPlayTime = 0;
    // Down when the prompt came: it answers nothing to it (ours).
    bool sitsOutPrompt = false;
};
