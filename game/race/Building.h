#pragma once
// What a character's build and its track changes share, player or rival:
// stacking n new planks on the carry point, the plan of which places light
// with which carried plank and where the walk passes, and lighting one place
// while its carried plank flies onto it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sched/Routine.h"

class RaceCharacter;

struct CarriedStackDef {
    engine::ObjectRef carryPoint;
    // The answer's letters; child i of the carry point bears letter n - 1 - i.
    std::string letters;
    engine::Color colour;
};

// Stacks one plank per letter on the carry point, in the character's colour.
void BuildCarriedStack(const CarriedStackDef& def);

// One build: `count` carried planks laid on a track's holder from place
// `start`, of which the part has `slots` places; the planks past the last
// slot (the overstep) stay carried.
struct BuildDef {
    engine::ObjectRef holder;
    engine::ObjectRef carryPoint;
    int start = 0;
    int count = 0;
    int slots = 0;
    // The letters the places show, in order; empty: each place shows the
    // letter of the plank flying onto it.
    std::string letters;
};

// Which place takes which carried plank (the last carried onto the first
// place), the letter it shows and the point the walk passes on it.
struct BuildPlan {
    int start = 0;
    int count = 0;
    int overstep = 0;
    std::vector<engine::ObjectRef> places;
    std::vector<engine::ObjectRef> carried;
    std::vector<std::string> letters;
    std::vector<engine::Vec3> walkPoints;

    // Planks laid: count less the overstep.
    int Laid() const { return count - overstep; }
    // The place after the last one laid, where the walk ends.
    int End() const { return start + Laid(); }
};
BuildPlan PlanBuild(const BuildDef& def);

// Writes the plan's letters on its places and, when `numbered`, each place's
// index on the holder.
void MarkPlaces(const BuildPlan& plan, bool numbered);

// An answer's build, player or rival: `count` more planks won; `letters`
// stacked as new planks on the carry point in `colour` and planned onto the
// holder from the next free place, at most up to the part's slot count (an
// overstep is logged); the places marked and numbered; the walk points, the
// walk's end (targetBridgeIndex) and the next free place, past all `count`
// planks, set. The caller lights the places and starts the walk.
BuildPlan PlanAnswerBuild(RaceCharacter& character, int count, const std::string& letters, const engine::Color& colour);

// On a new track, what the character carries laid from place 0 onto as many
// places as the holder has, each showing its plank's letter; the walk points
// set, the walk's end and the next free place both the number carried.
BuildPlan PlanCarriedLaying(RaceCharacter& character);

// Lights `place` in `colour` for `owner` after delayIndex x moveSpeed seconds,
// then sends `carried` onto it (skipped when a knock-off destroyed it).
struct LightDef {
    engine::ObjectRef place;
    engine::ObjectRef carried;
    int delayIndex = 0;
    float moveSpeed = 0;
    engine::Color colour;
    std::string owner;
};
engine::Routine LightPlank(LightDef def);

// The character's own lighting sequence is a timed sequence on its owner;
// this fills the definition they all share.
LightDef MakeLight(engine::ObjectRef place, engine::ObjectRef carried, int delayIndex, float moveSpeed,
                   const engine::Color& colour, const std::string& owner);
