#pragma once
// The course helpers the player's and the rivals' part changes share, and the
// finish: ranking by plank totals, the prize places, the ceremony camera,
// confetti and the succeeded page.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class GameManager;

namespace engine {
class Component;
class SceneObject;
}

struct TrackChoice {
    engine::ObjectRef track;
    int index = 0;
    // How many tracks the choice was drawn from.
    int count = 0;
};

// The track of part q that follows track t of part q - 1 (random among those allowed).
TrackChoice ChooseTrack(const GameManager& game, int q, int t);

struct FinishDef {
    engine::SceneObject* finisher = nullptr;
    // The player finished (else a rival did).
    bool byPlayer = true;
    // Starts DestoryBridgeAndShowConfetti for a character on the component that owns the finish.
    std::function<void(engine::ObjectRef)> removePlanks;
};

using RankList = std::vector<std::pair<engine::ObjectRef, int>>;

// The first finish of a level ranks, places and cheers; any later one does
// nothing, and neither does a finish after the player was knocked out.
// Places 2 and 3 go to the two highest totals among the characters other
// than the finisher (ties keep the order of insertion, the later ranking
// higher), so three different characters stand on the podium.
void RunFinish(const FinishDef& def, RankList& rankCharacter);

// Ends the race (isRaceOver) and stops every character where it is: walks
// and turns killed, pending part changes dropped, the walking flag cleared.
void StopTheRace();

// The character stands on a prize place.
bool IsPlaced(const engine::SceneObject& character);

// Destroys the planks on the character's carry point.
void DestroyCarriedPlanks(const engine::ObjectRef& character);
