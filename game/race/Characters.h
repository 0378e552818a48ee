#pragma once
// What the race's routines need of any character, player or rival: its
// carry point, plank holder and walk settings, and the small helpers they
// share (the walk point of a plank, a part's slot count).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sched/Routine.h"

class Bridge;

namespace engine {
class SceneObject;
}

// The world position a walking character passes through on a plank.
engine::Vec3 WalkPoint(engine::SceneObject& plank);
// Entry `part` of partBridgeCountToDestination, 0 outside it.
int SlotCount(int part);
// The plank holder's child `index` (nullptr when there is none).
engine::SceneObject* ChildAt(const engine::ObjectRef& parent, int index);
Bridge* BridgeOf(engine::SceneObject* plank);
inline Bridge* BridgeOf(const engine::ObjectRef& plank) { return BridgeOf(plank.Get()); }
// Plays a random idle state of GameManager::randomIdleArr, drawn into `tempRandomIdle`.
void PlayRandomIdle(engine::SceneObject& character, int& tempRandomIdle);

// The idle cycle every character runs while it stands: 2 to 4 s in a random
// idle, back to the plain idle for 4 to 6 s, then the next random idle; at
// most 1000 in a level (`ttttt` counts them). The references are fields of the
// component the sequence runs on, which ends it before they go.
engine::Routine IdleCycle(engine::SceneObject& character, int& tempRandomIdle, int& ttttt, float& waitTime, float& playTime);

// The run clock: a tenth of the seconds played, while the level counts time.
engine::Routine RunClock(float& reckonTimeValue);

// On the character's animation controller (on it or below); nothing without one.
void SetAnimatorBool(engine::SceneObject& character, const std::string& name, bool value);
void PlayAnimatorState(engine::SceneObject& character, const std::string& state);
