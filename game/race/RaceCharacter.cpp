/*
 * Holds the steps that player and rivals share: the run clock, the idle cycle, the walk along the
 * planks and the move to a new track. On a part change TakeTrack comes first, then WalkToEntry,
 * then ReachTrack on arrival.
 */
#include "race/RaceCharacter.h"

#include "engine/core/SceneObject.h"
#include "engine/tweening/Tweening.h"
#include "race/Characters.h"
#include "race/Finish.h"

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
    // moveSpeed is seconds per path point, so a larger value is slower: 0.4 with 5 points takes 2
    // s.
    const float duration = moveSpeed * static_cast<float>(doPathPointArr.size());
    return engine::TweenPath(GetTransform(), doPathPointArr, duration, path).SetEase(engine::Ease::Linear);
}

engine::SceneObject* RaceCharacter::TakeTrack(const TrackChoice& choice) {
    // Child 0 of a track is its entry and child 1 its plank holder. The track must exist, as it is
    // dereferenced below.
    PlankHolder() = ChildAt(choice.track, 1);
    engine::SceneObject* entry = ChildAt(choice.track, 0);
    GetTransform().SetParent(&choice.track.Get()->transform, true);
    lastPartTrackIndex = choice.index;
    return entry;
}

engine::Tween RaceCharacter::WalkToEntry(const engine::SceneObject& entry) {
    return engine::TweenMove(GetTransform(), entry.transform.Position(), walkSpeed).SetEase(engine::Ease::Linear);
}

// An index equal to the previous part's slot count means nothing was left over, so progress
// restarts at 0 and the turn is complete; any other index returns true.
bool RaceCharacter::ReachTrack(int part) {
    tweeRotate = engine::TweenLocalRotate(GetTransform(), {0, 0, 0}, 0.3f);
    arrivedTime = reckonTimeValue;
    isInPlatForm = false;
    if (currnetBridgeIndex != SlotCount(part - 1)) return true;
    currnetBridgeIndex = 0;
    targetBridgeIndex = 0;
    isCompleteRun = true;
    return false;
}
