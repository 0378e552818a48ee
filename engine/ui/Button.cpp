/*
 * Turns pointer events into hover and press flags and clicks into onClick, with IsInteractable()
 * asked afresh at each press and click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GameObject()); }

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEvent&) { hovered = true; }

void Button::OnPointerExit(const PointerEvent&) { hovered = false; }

// A refused press leaves the flag false, while hovering is tracked either way.
void Button::OnPointerDown(const PointerEvent&) { pressed = IsInteractable(); }

void Button::OnPointerUp(const PointerEvent&) { pressed = false; }

void Button::OnPointerClick(const PointerEvent&) { Click(); }

// Cleared here so that a button enabled again does not come back still hovered or pressed.
void Button::OnDisable() {
    hovered = false;
    pressed = false;
}

ENGINE_REGISTER_COMPONENT(Button) {
    type.Field("interactable", &Button::interactable).Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

}  // namespace engine
