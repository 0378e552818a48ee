#pragma once
// A text label in the scene (the letter on a plank, a name over a character),
// drawn facing its own forward axis with the UI's font.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TextMesh : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    // Height of a capital letter in scene units.
    float characterSize = 1;
    // 0 left, 0.5 centre, 1 right of the text's width.
    float alignment = 0.5f;
};

}  // namespace engine
