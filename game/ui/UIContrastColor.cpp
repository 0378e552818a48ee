/*
 * Switches the graphic on the same object between its authored colour and the high-contrast one.
 */
#include "ui/UIContrastColor.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIGraphic.h"

void UIContrastColor::SetHighContrast(bool value) {
    on = value;
    engine::UIGraphic* graphic = GameObject().GetComponent<engine::UIGraphic>();
    if (!graphic) return;
    // Captured once: a second switch-on would otherwise take the high-contrast colour for the
    // authored one, and switching off could not bring the old colour back.
    if (!captured) {
        authoredColor = graphic->color;
        captured = true;
    }
    graphic->color = on ? highContrastColor : authoredColor;
}

void UIContrastColor::ApplyAll(engine::SceneObject& root, bool on) {
    for (UIContrastColor* look : root.GetComponentsInChildren<UIContrastColor>(true)) look->SetHighContrast(on);
}

ENGINE_REGISTER_COMPONENT(UIContrastColor) {
    type.Field("highContrastColor", &UIContrastColor::highContrastColor)
        .Method("SetHighContrast", &UIContrastColor::SetHighContrast);
}
