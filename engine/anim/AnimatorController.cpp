/*
 * Looks up an animator's parameters and states by exact name with linear scans, and registers the
 * state record and the asset for loading from data.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/scene/Reflect.h"

namespace engine {

bool AnimatorController::HasParameter(const std::string& name) const {
    for (const std::string& p : parameters) {
        if (p == name) return true;
    }
    return false;
}

// The pointer leads into states, so changing that list can invalidate it; with duplicate names the
// first wins.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

ENGINE_REGISTER_RECORD(AnimatorState) { type.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip); }

ENGINE_REGISTER_ASSET(AnimatorController) {
    type.Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("defaultState", &AnimatorController::defaultState);
}

}  // namespace engine
