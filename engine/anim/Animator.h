#pragma once
// An animation controller on a character: bool parameters by name and the
// state playing, switched by name at once; switched off (the component
// disabled) it holds its pose. With a controller asset it checks the names it
// is given (one log line per unknown name) and knows each state's clip.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;

    void SetBool(const std::string& name, bool value);
    // false for a parameter never set.
    bool GetBool(const std::string& name) const;
    // Switches to `state` at once, from its start. A state played by name
    // shows until one of the bool parameters changes value after this call.
    void Play(const std::string& state);
    // The state played by name last (whether it still shows or not).
    const std::string& CurrentState() const { return state; }
    // The state that shows: the one played by name while no parameter has
    // changed since; else "Carry" or "Walk" while "IsCarry" or "IsWalking"
    // is set; else the state played last while "IsRandomIdle" is set; else
    // the controller's default state.
    std::string ShownState() const;
    // The clip the renderer poses: the shown state's clip (the default
    // state's for an unknown name); "" without a controller.
    std::string CurrentClip() const;
    // Game seconds since the current state began.
    float StateTime() const;

private:
    void Unknown(const std::string& what, const std::string& name) const;

    std::map<std::string, bool> bools;
    std::string state;
    // The state played by name shows until a parameter changes.
    bool playedStateShows = false;
    double stateStart = 0;
    mutable std::set<std::string> reported;
};

}  // namespace engine
