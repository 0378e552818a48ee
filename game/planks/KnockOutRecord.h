#pragma once
// What the bump that knocked the player out looked like, kept on the player
// for the failed page to tell: who won it, and the planks each side brought
// (carried ones count at a platform, totals on a track). Added to the player
// by the rival's handler as it knocks the player down, before the player's
// planks fall.
#include "engine/core/Component.h"
#include "planks/Contest.h"

class KnockOutRecord : public engine::Component {
public:
    engine::ObjectRef knocker;
    Contender winner;
    Contender player;

    // Notes (or notes again) the bump on `knocked` that `by` won.
    static void Note(engine::SceneObject& knocked, engine::SceneObject& by);
};
