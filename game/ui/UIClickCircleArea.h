#pragma once
// Touch feedback: a press on the area brings its circle up under the finger
// and plays a haptic pattern.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "fx/HapticKind.h"

namespace engine {
class UIRect;
}
class UIClickCircle;

class UIClickCircleArea : public engine::Component, public engine::IPointerDownHandler {
public:
    // A child of the area.
    engine::Ref<UIClickCircle> clickCircle;
    HapticKind hapticType = HapticKind::Selection;

    void Start() override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    engine::Ref<engine::UIRect> rect;
};
