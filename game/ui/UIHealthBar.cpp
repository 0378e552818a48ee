/*
 * Clamps and keeps the value, then passes it to the slider; with no slider the value is still
 * stored.
 */
#include "ui/UIHealthBar.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Slider.h"

void UIHealthBar::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    // Looked up again on each call until one is found.
    if (!slider) slider = GameObject().GetComponent<engine::Slider>();
    if (engine::Slider* bar = slider.Get()) bar->SetValue(value);
}

ENGINE_REGISTER_COMPONENT(UIHealthBar) { type.Method("SetValue", &UIHealthBar::SetValue); }
