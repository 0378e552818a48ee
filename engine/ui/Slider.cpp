/*
 * Keeps a number within bounds and shows it through the anchors of two rectangles. A press or drag
 * becomes a 0..1 share of the slider's length, which passes through SetNormalizedValue and
 * SetValue to Set. Set clamps, stores and updates the visuals before it notifies, so a listener
 * already finds the new value and anchors in place.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflect.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UIRect.h"

namespace engine {

float Slider::Clamped(float v) const {
    // Scene data may give the bounds either way round.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // std::clamp requires lo <= hi, hence the sorting above.
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0;
    // Also holds for swapped bounds, as both differences change sign: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::Set(float newValue, bool notify) {
    const float v = Clamped(newValue);
    // Compared after clamping and rounding, so dragging on past an end, or within the same whole
    // number, does not notify again.
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

bool Slider::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GameObject()); }

void Slider::Awake() {
    // Stored directly rather than through SetValue, so correcting a value from scene data does not
    // invoke onValueChanged.
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (UIRect* fill = fillRect.Get()) {
        // At t = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed. Only the slider's own axis
        // is written; the anchors across it keep what the scene gave them.
        fill->anchorMin[axis] = reversed ? 1 - t : 0;
        fill->anchorMax[axis] = reversed ? 1 : t;
    }
    if (UIRect* handle = handleRect.Get()) {
        const float at = reversed ? 1 - t : t;
        // Both anchors get the same point, so the handle moves along the axis without stretching.
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const UIRect* rect = GameObject().GetComponent<UIRect>();
    Vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(event.position, local)) return;
    const RectF area = rect->LocalRect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // A rectangle without length has no position to read and would divide by zero below.
    if (area.size[axis] <= 0) return;
    // The local origin need not be the rectangle's corner, so the low edge is subtracted: from -50
    // to 50, a pointer at 0 gives 0.5. A drag beyond the ends leaves 0..1, which
    // SetNormalizedValue clamps.
    float t = (local[axis] - area.min[axis]) / area.size[axis];
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

ENGINE_REGISTER_ENUM(SliderDirection, {{"LeftToRight", SliderDirection::LeftToRight},
                                       {"RightToLeft", SliderDirection::RightToLeft},
                                       {"BottomToTop", SliderDirection::BottomToTop},
                                       {"TopToBottom", SliderDirection::TopToBottom}});

ENGINE_REGISTER_COMPONENT(Slider) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("interactable", &Slider::interactable)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
