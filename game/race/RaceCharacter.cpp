#include "race/RaceCharacter.h"

#include "engine/core/SceneObject.h"
#include "engine/tweening/Tweening.h"
#include "race/Characters.h"

void RaceCharacter::Start() {
    isCompleteRun = true;
    StartRoutine(BeginReckonByTime(), "BeginReckonByTime");
}

engine::Routine RaceCharacter::BeginReckonByTime() { return RunClock(reckonTimeValue); }

engine::Routine RaceCharacter::PlayRandomIdleAniWithInterval() {
    return IdleCycle(GameObject(), tempRandomIdle, ttttt, randomPRIWaitTime, randomPRIPlayTime);
}

void RaceCharacter::StopIdleCycle() {
    StopRoutine("PlayRandomIdleAniWithInterval");
    aniThread = 0;
}

engine::Tween RaceCharacter::StartPathWalk() {
    engine::PathDef path;
    path.lookAhead = 0.5f;
    path.lockX = true;
    path.lockZ = true;
    const float duration = moveSpeed * static_cast<float>(doPathPointArr.size());
    return engine::TweenPath(GetTransform(), doPathPointArr, duration, path).SetEase(engine::Ease::Linear);
}
