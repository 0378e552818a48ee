#pragma once
// A button with an on/off state that every press toggles, firing On or Off.
// It starts off; a StartValue callback, when code sets one, gives the state
// to take on the first frame and whenever the switch is enabled.
#include <functional>

#include "engine/core/Event.h"
#include "ui/UIButton.h"

class UIButtonSwitch : public UIButton {
public:
    // No arguments; returns the state to start with.
    using StartValueDelegate = std::function<bool()>;

    // Empty unless code sets it; nothing in the game does.
    StartValueDelegate StartValue;
    engine::Event On;
    engine::Event Off;

    // --- Property State ---
    bool State() const { return state; }
    // Stores the value, fires On if it is on, then Off if it is off. Off
    // reads the state again, so an On listener that switches it off makes
    // Off fire here too; writing the same value fires again.
    void SetState(bool value);

    // The button's feedback and PointerDown, then the opposite state.
    void OnPointerDown(const engine::PointerEvent& event) override;
    // Both take the StartValue; an object made enabled thus fires twice.
    void Start() override;
    void OnEnable() override;

private:
    bool state = false;

    void TakeStartValue();
};
