#pragma once
// A flat sprite in the scene (a glow, a flare), facing the camera, with a colour.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    float size = 1;
};

}  // namespace engine
