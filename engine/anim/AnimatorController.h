#pragma once
// An animation controller as data: its bool parameters and its states, each
// naming the procedural pose clip the renderer plays for it. Characters share
// one controller asset ({"type": "AnimatorController", "fields": {...}}).
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

struct AnimatorState {
    std::string name;
    // "idle", "walk", "carry", "excited", "idle-wave"...: the pose PoseRig plays.
    std::string clip;
};

class AnimatorController : public Asset {
public:
    std::vector<std::string> parameters;
    std::vector<AnimatorState> states;
    // Played when nothing else is: the plain idle.
    std::string defaultState = "Idle";

    bool HasParameter(const std::string& name) const;
    const AnimatorState* FindState(const std::string& name) const;
};

}  // namespace engine
