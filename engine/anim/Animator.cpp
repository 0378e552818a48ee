#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Animator::Unknown(const std::string& what, const std::string& name) const {
    if (!reported.insert(what + name).second) return;
    Log("animator of " + GameObject().name + " has no " + what + " " + name);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (controller && !controller->HasParameter(name)) Unknown("parameter", name);
    bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::Play(const std::string& name) {
    if (controller && !controller->FindState(name)) Unknown("state", name);
    state = name;
    stateStart = GetTime().time;
}

std::string Animator::CurrentClip() const {
    if (!controller) return "";
    const char* moving = GetBool("IsCarry") ? "Carry" : GetBool("IsWalking") ? "Walk" : nullptr;
    const AnimatorState* s = moving ? controller->FindState(moving) : nullptr;
    if (!s && GetBool("IsRandomIdle")) s = controller->FindState(state);
    if (!s && state == "Excited") s = controller->FindState(state);
    if (!s) s = controller->FindState(controller->defaultState);
    return s ? s->clip : "";
}

float Animator::StateTime() const { return static_cast<float>(GetTime().time - stateStart); }

ENGINE_REGISTER_COMPONENT(Animator) { type.Field("controller", &Animator::controller); }

}  // namespace engine
