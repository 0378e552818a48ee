#pragma once
// The race at a glance, at the top of the race view: every racer as a dot in
// its colour along a line that stands for the course, start at the left,
// finish at the right, and the player's place ("2ND / 5") beside it. Dot i of
// `dots` is racer i (the player, then the rivals); the player's is drawn over
// the others. The place counts the racers further along the course; a racer
// knocked back to the start drops back with it.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UIImage;
class UIRect;
class UIText;
}

class UIRaceProgress : public engine::Component {
public:
    // The line the dots run along; a dot at the start sits on its left end.
    engine::Ref<engine::UIRect> course;
    std::vector<engine::Ref<engine::UIImage>> dots;
    engine::Ref<engine::UIText> placeText;
    // Seconds a dot takes to close most of the way (about 95%) to where its racer is.
    float glideTime = 0.4f;

    void Update() override;

private:
    std::vector<float> shown;
};
