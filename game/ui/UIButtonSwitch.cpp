/*
 * Presses, SetState and the start value all pass through one setter, which stores the state before
 * it fires, so a listener that reads State() sees the new value.
 */
#include "ui/UIButtonSwitch.h"

#include "engine/scene/Reflect.h"

void UIButtonSwitch::SetState(bool value) {
    state = value;
    if (state) On.Invoke();
    if (!state) Off.Invoke();
}

void UIButtonSwitch::OnPointerDown(const engine::PointerEvent& event) {
    UIButton::OnPointerDown(event);
    SetState(!state);
}

void UIButtonSwitch::Start() { TakeStartValue(); }

void UIButtonSwitch::OnEnable() { TakeStartValue(); }

void UIButtonSwitch::TakeStartValue() {
    // Calling an empty std::function throws, so the test must stay.
    if (StartValue) SetState(StartValue());
}

ENGINE_REGISTER_COMPONENT(UIButtonSwitch) {
    DescribeUIButton(type);
    type.Field("On", &UIButtonSwitch::On).Field("Off", &UIButtonSwitch::Off).Method("SetState", &UIButtonSwitch::SetState);
}
