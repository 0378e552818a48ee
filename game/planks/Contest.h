#pragma once
// What the two collision handlers share: the counts of a contest, the rules
// that decide whether self wins, and knocking a character down.
#include <vector>

#include "engine/core/Object.h"
#include "engine/sched/Routine.h"

class EnemyController;
class PlayerController;

namespace engine {
class SceneObject;
}

struct ContestCounts {
    int selfCarryBridgeCount = 0;
    int targetCarryBridgeCount = 0;
    int selfTotalBridgeCount = 0;
    int targetTotalBridgeCount = 0;
};

// What a character brings to a contest.
struct Contender {
    int carried = 0;
    int total = 0;
    int lastRoll = 0;
    bool inPlatForm = false;
};
Contender ContenderOf(engine::SceneObject& character);
ContestCounts CountsOf(engine::SceneObject& self, engine::SceneObject& other);

// Self wins on the platform by carrying at least as many planks (`strict`:
// strictly more), on the track by a greater total or an equal total and a
// last roll at least as large.
bool SelfWins(const Contender& self, const Contender& other, bool strictOnPlatform);

// Knocks off every plank on a carry point, in child order.
void KnockOffCarried(const engine::ObjectRef& carryPoint, std::vector<engine::ObjectRef>& working);

// Switches the character's collision volume and animation controller; pushes
// its spine with (0, 1, -1) x tForce after raising it by 0.1 (`limp`).
void SetCharacterBodyActive(engine::SceneObject& character, bool active);
void ThrowSpine(engine::SceneObject& character, const engine::ObjectRef& spine);

// No contest counts once the race is over.
bool ContestsCount();

// Knocks a rival down: name and flag hidden, its pending answer, build, walk
// and part change dropped, limp, thrown, planks knocked off, and counted as
// finished for the prompt (the run barrier counts it once). false, doing
// nothing, for a rival already down: two knocks in one step are one.
bool KnockRivalDown(EnemyController& rival, std::vector<engine::ObjectRef>& working);

// A knocked character on its feet again where it lies: controller, collision
// volume, spine at rest, name and flag shown, no longer dead.
void StandUp(engine::SceneObject& character);

// Brings a rival back to its start: part 0, no planks counted, no walk
// running, nothing carried. Nothing happens to a rival placed at the finish,
// which was stood up there.
void RestoreRival(EnemyController& rival);
