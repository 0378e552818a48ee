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
    // Switches to `state` at once, from its start.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return state; }
    // The clip the renderer poses: the state's clip; while walking or carrying
    // and no idle plays, the walk or carry clip; "" without a controller.
    std::string CurrentClip() const;
    // Game seconds since the current state began.
    float StateTime() const;

private:
    void Unknown(const std::string& what, const std::string& name) const;

    std::map<std::string, bool> bools;
    std::string state;
    double stateStart = 0;
    mutable std::set<std::string> reported;
};

}  // namespace engine
