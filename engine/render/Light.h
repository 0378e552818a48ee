#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A light source: the directional light of a scene or a local glow.
class Light : public Component {
public:
    // "Directional" or "Point".
    std::string kind = "Directional";
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
};

}  // namespace engine
