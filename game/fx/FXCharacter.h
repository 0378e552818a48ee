#pragma once
// Names a character's animation controller for effects that need it.
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class FXCharacter : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
};
