/*
 * Turns a press into a point in the area's own space, moves the circle there, shows it and then
 * triggers the haptic. Start has to cache the rectangle first; without one the circle goes to the
 * local origin.
 */
#include "ui/UIClickCircleArea.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "fx/HapticManager.h"
#include "ui/UIClickCircle.h"

void UIClickCircleArea::Start() { rect = GameObject().GetComponent<engine::UIRect>(); }

void UIClickCircleArea::OnPointerDown(const engine::PointerEvent& event) {
    engine::Vec2 local{0, 0};
    if (const engine::UIRect* area = rect.Get()) area->ScreenPointToLocalPoint(event.position, local);
    if (UIClickCircle* circle = clickCircle.Get()) {
        if (engine::UIRect* circleRect = circle->GameObject().GetComponent<engine::UIRect>()) {
            circleRect->SetLocalPosition(engine::Vec3(local, 0));
        } else {
            circle->GetTransform().SetLocalPosition(engine::Vec3(local, 0));
        }
        circle->Show();
    }
    // Outside the circle's block, so an area with no circle set still gives its haptic.
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Trigger(hapticType);
}

ENGINE_REGISTER_COMPONENT(UIClickCircleArea) {
    type.Field("clickCircle", &UIClickCircleArea::clickCircle).Field("hapticType", &UIClickCircleArea::hapticType);
}
