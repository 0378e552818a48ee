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

// Knocks a rival down: name and flag hidden, walk stopped, limp, thrown,
// planks knocked off, counted as finished for the prompt. The player's
// handler marks it finished whatever it was; a rival's handler only when it
// was still running, and marks it dead at once.
void KnockRivalDown(EnemyController& rival, bool byPlayer, std::vector<engine::ObjectRef>& working);

// Brings a rival back to its start: part 0, no planks counted.
void RestoreRival(EnemyController& rival);
