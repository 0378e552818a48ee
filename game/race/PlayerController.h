#pragma once
// The player's character: its place on the course, its walk over the planks
// its answers light, its three animation modes (which also switch the
// camera's follow point) and the idle cycle, and its run clock.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sched/Routine.h"
#include "engine/tweening/Tween.h"

class PlayerController : public engine::Component {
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
    std::string contentStr;
    engine::ObjectRef playerBridgeStartPos;
    engine::ObjectRef playerCarryBridgePos;
    engine::ObjectRef playerOriginStartPos;
    engine::ObjectRef playerSpine;
    engine::ObjectRef playerName;
    engine::ObjectRef playerNationalFlag;
    std::vector<engine::Vec3> doPathPointArr;
    std::vector<engine::ObjectRef> carryBridgeArr;
    engine::Tween twee;
    engine::Tween tweeRotate;

    void Start() override;

    engine::Routine BeginReckonByTime();
    void PlayerMoveByDopath();
    void SetCarryAni();
    void SetWalkAni();
    void SetRandomIdleAni();
    engine::Routine PlayRandomIdleAniWithInterval();
    void StopIdleCycle();

private:
    // Carry and walk modes differ only in the flags they write.
    void SetMovingMode(const char* onFlag, const char* offFlag);
    void SetCameraFollow(bool on);
    void EndOfWalk();

    engine::ObjectRef moveDestination;
    int tempRandomIdle = 0;
    int ttttt = 0;
    engine::RoutineId aniThread = 0;
    float randomPRIWaitTime = 0;
    float randomPRIPlayTime = 0;
};
