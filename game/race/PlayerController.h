#pragma once
// The player's character: its place on the course, its walk over the planks
// its answers light, its three animation modes (which also switch the
// camera's follow point) and the idle cycle, and its run clock.
#include "engine/core/Object.h"
#include "engine/sched/Routine.h"
#include "race/RaceCharacter.h"

class PlayerController : public RaceCharacter {
public:
    engine::ObjectRef playerBridgeStartPos;
    engine::ObjectRef playerCarryBridgePos;
    engine::ObjectRef playerOriginStartPos;
    engine::ObjectRef playerSpine;
    engine::ObjectRef playerName;
    engine::ObjectRef playerNationalFlag;

    engine::ObjectRef& PlankHolder() override { return playerBridgeStartPos; }
    const engine::ObjectRef& CarryPoint() const override { return playerCarryBridgePos; }
    const engine::ObjectRef& Spine() const override { return playerSpine; }
    const engine::ObjectRef& NameLabel() const override { return playerName; }
    const engine::ObjectRef& Flag() const override { return playerNationalFlag; }

    void PlayerMoveByDopath();
    void SetCarryAni();
    void SetWalkAni();
    void SetRandomIdleAni();

private:
    // Carry and walk modes differ only in the flags they write.
    void SetMovingMode(const char* onFlag, const char* offFlag);
    void SetCameraFollow(bool on);
    void EndOfWalk();

    engine::ObjectRef moveDestination;
};
