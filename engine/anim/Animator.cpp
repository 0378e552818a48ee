#include "engine/anim/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"

namespace engine {

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::Play(const std::string& name) {
    state = name;
    stateStart = GetTime().time;
}

float Animator::StateTime() const { return static_cast<float>(GetTime().time - stateStart); }

ENGINE_REGISTER_COMPONENT(Animator) {}

}  // namespace engine
