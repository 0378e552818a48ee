/*
 * Keeps a character's bool parameters and last played state, and works out from them on request
 * which state and clip show. Play makes its state win; a SetBool that really changes a flag gives
 * the choice back to the parameters. Unknown names are logged but still stored.
 */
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
    // A name not seen before starts out false here, so a first SetBool(false) changes nothing and
    // leaves a played state showing.
    bool& flag = bools[name];
    if (flag != value) playedStateShows = false;
    flag = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools.find(name);
    return it != bools.end() && it->second;
}

void Animator::Play(const std::string& name) {
    if (controller && !controller->FindState(name)) Unknown("state", name);
    state = name;
    playedStateShows = true;
    stateStart = GetTime().time;
}

std::string Animator::ShownState() const {
    if (playedStateShows) return state;
    if (GetBool("IsCarry")) return "Carry";
    if (GetBool("IsWalking")) return "Walk";
    if (GetBool("IsRandomIdle") && !state.empty()) return state;
    return controller ? controller->defaultState : std::string("Idle");
}

std::string Animator::CurrentClip() const {
    if (!controller) return "";
    const AnimatorState* s = controller->FindState(ShownState());
    if (!s) s = controller->FindState(controller->defaultState);
    return s ? s->clip : "";
}

// Only Play restarts this clock; a change of parameter leaves it running.
float Animator::StateTime() const { return static_cast<float>(GetTime().time - stateStart); }

ENGINE_REGISTER_COMPONENT(Animator) { type.Field("controller", &Animator::controller); }

}  // namespace engine
