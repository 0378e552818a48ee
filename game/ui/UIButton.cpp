/*
 * Forwards pointer events to the scene's listeners and adds haptics, sound and a pressed colour to
 * a press. Update feeds the alternative key through the same OnPointerDown and OnPointerUp, so key
 * and pointer share one pressed state.
 */
#include "ui/UIButton.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "fx/HapticManager.h"

void UIButton::OnPointerEnter(const engine::PointerEvent&) { PointerEnter.Invoke(); }

void UIButton::OnPointerExit(const engine::PointerEvent&) { PointerExit.Invoke(); }

void UIButton::OnPointerDown(const engine::PointerEvent&) {
    // Each kind of feedback is optional: a missing haptic manager, sound or image does not keep
    // PointerDown from being sent.
    if (HapticManager* haptics = HapticManager::Instance()) haptics->Trigger(hapticType);
    if (audioClick) audioClick->Play();
    // A second press while the first is held, say by key and pointer together, must not save the
    // pressed colour as the one to go back to.
    if (engine::UIImage* image = pressedImage.Get(); image && !showingPressed) {
        releasedColor = image->color;
        image->color = pressedColor;
        showingPressed = true;
    }
    PointerDown.Invoke();
}

void UIButton::OnPointerUp(const engine::PointerEvent&) {
    if (engine::UIImage* image = pressedImage.Get(); image && showingPressed && image->color == pressedColor) {
        image->color = releasedColor;
    }
    // Cleared even when the colour was left alone, so the next press saves whatever colour the
    // image has by then.
    showingPressed = false;
    PointerUp.Invoke();
}

void UIButton::OnPointerClick(const engine::PointerEvent& event) {
    PointerClick.Invoke();
    if (event.clickCount == 2) PointerClickDouble.Invoke();
}

void UIButton::OnMove(const MoveEvent&) { PointerMove.Invoke(); }

void UIButton::Update() {
    // Most buttons have no key; they should not make the world's key input.
    if (altKey == engine::Key::None) return;
    engine::KeyInput& keys = engine::Keys(&GameObject().GetWorld());
    const engine::PointerEvent none;
    if (keys.GetKeyDown(altKey)) OnPointerDown(none);
    if (keys.GetKeyUp(altKey)) OnPointerUp(none);
}

namespace {

// Scene data names keys as the engine does ("Space", "A", "Return").
std::vector<std::pair<std::string, engine::Key>> KeyNames() {
    std::vector<std::pair<std::string, engine::Key>> names;
    // Walks the values from 0 up to Count, so a key added to the enum before Count gets its scene
    // name from KeyName without a second list here.
    for (int i = 0; i < static_cast<int>(engine::Key::Count); ++i) {
        const auto key = static_cast<engine::Key>(i);
        names.emplace_back(engine::KeyName(key), key);
    }
    return names;
}

}  // namespace

using Key = engine::Key;
ENGINE_REGISTER_ENUM(Key, (KeyNames()));

// The fields come from the shared template, so a field added there also reaches derived buttons
// that register through it.
ENGINE_REGISTER_COMPONENT(UIButton) { DescribeUIButton(type); }
