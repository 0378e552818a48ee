#pragma once
// A post-processing volume: how strongly its colour grade and vignette apply
// (0 none, 1 full). The renderer blends its pass by the weight.
#include "engine/core/Component.h"

namespace engine {

class PostProcessVolume : public Component {
public:
    float weight = 1;
};

}  // namespace engine
