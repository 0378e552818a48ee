#pragma once
// Procedural rig constraints over a character's animated pose (a head that
// turns to a target, hands that reach). `weight` blends them in; switched off
// (the component disabled) they no longer touch the pose, which is how a limp
// character hands its bones over to physics.
#include "engine/core/Component.h"

namespace engine {

class RigBuilder : public Component {
public:
    float weight = 1;
};

}  // namespace engine
