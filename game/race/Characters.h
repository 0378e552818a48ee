#pragma once
// What the race's routines need of any character, player or rival: its
// carry point, plank holder and walk settings, and the small helpers they
// share (the walk point of a plank, a part's slot count).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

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
// On the character's animation controller (on it or below); nothing without one.
void SetAnimatorBool(engine::SceneObject& character, const std::string& name, bool value);
void PlayAnimatorState(engine::SceneObject& character, const std::string& state);
