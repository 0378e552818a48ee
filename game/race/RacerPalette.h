#pragma once
// The racers' colours, player first, then the rivals in the level
// controller's order: the standard set, or a set safe for colour-blind
// players, whose colours differ in lightness as well as hue (also for red-
// and green-blind eyes). Applying a set recolours each racer's planks, name
// label, flag and body, and the rival's caption on the judgement panel; the
// names stay beside the colours, so no racer is told by colour alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RacerPalette : public engine::Component {
public:
    std::vector<engine::Color> standardColors;
    std::vector<engine::Color> safeColors;

    // Racer i takes colour i of the chosen set; racers beyond the set keep theirs.
    void Apply(bool safe) const;
};
