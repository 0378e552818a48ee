#pragma once
// An animation controller: bool parameters by name and a current state played
// by name. The states and what they pose are data the renderer reads; the
// controller only keeps which state plays and since when.
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    // false for a parameter never set.
    bool GetBool(const std::string& name) const;
    // Switches to `state` at once, from its start.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return state; }
    // Game seconds since the current state began.
    float StateTime() const;

private:
    std::map<std::string, bool> bools;
    std::string state;
    double stateStart = 0;
};

}  // namespace engine
