#pragma once
// An outline drawn around its object's meshes; switched by the component's enabled flag.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Outline : public Component {
public:
    float width = 1;
    Color color{0, 0, 0, 1};
};

}  // namespace engine
