#pragma once
// What a character's build and its track changes share, player or rival:
// stacking n new planks on the carry point, choosing the places to light, and
// lighting one place while its carried plank flies onto it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sched/Routine.h"

struct CarriedStackDef {
    engine::ObjectRef carryPoint;
    // The answer's letters; child i of the carry point bears letter n - 1 - i.
    std::string letters;
    engine::Color colour;
};

// Stacks one plank per letter on the carry point, in the character's colour.
void BuildCarriedStack(const CarriedStackDef& def);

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
