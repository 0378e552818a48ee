#pragma once
// A value between minValue and maxValue, set by code or by pressing and
// dragging along the slider's own rectangle. It shows the value by moving
// the anchors of an optional fill rectangle and handle rectangle, which
// should be children spread over the slider (or over a child of the same size).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UIRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    // Values round to whole numbers.
    bool wholeNumbers = false;
    // The stored value; scene data may set it (clamped when the slider wakes).
    // Code uses Value() and SetValue().
    float value = 0;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Stretched from the low end to the value (its anchors are rewritten).
    Ref<UIRect> fillRect;
    // Anchored at the value along the slider's axis.
    Ref<UIRect> handleRect;
    // Invoked with the new value whenever SetValue changes it.
    EventT<float> onValueChanged;

    float Value() const { return Clamped(value); }
    // Clamps (and rounds); invokes onValueChanged when the value changed.
    void SetValue(float newValue);
    // As SetValue, without onValueChanged.
    void SetValueWithoutNotify(float newValue);
    // 0 at minValue, 1 at maxValue (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    // interactable, enabled on an active object, and allowed by the groups above.
    bool IsInteractable() const;

    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float Clamped(float v) const;
    void Set(float newValue, bool notify);
    void SetFromPointer(const PointerEvent& event);
    void UpdateVisuals();
};

}  // namespace engine
