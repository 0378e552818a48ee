#pragma once
// Turns the pointer events of a UI element into events set up in the scene,
// and gives a press its feedback: a haptic pattern, then a click sound, then
// PointerDown. A keyboard key (altKey) can stand in for the pointer: it
// presses and releases the button but never clicks it. Nothing in the game
// calls a UIButton; it acts through the pointer events the UI delivers and
// through the listeners of its events.
//
// Beside an engine Button on the same object, both get every pointer event,
// so the Button can keep the click's listeners and this one give feedback.
#include <memory>

#include "audio/AudioData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Keys.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIImage.h"
#include "fx/HapticKind.h"

// A navigation move (arrow keys, a stick) while the element is selected. The
// UI has no navigation yet, so only code sends these.
struct MoveEvent {
    // The direction of the move, each axis -1, 0 or 1.
    engine::Vec2 moveVector{0, 0};
};

class UIButton : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
public:
    engine::Event PointerEnter;
    engine::Event PointerExit;
    engine::Event PointerDown;
    engine::Event PointerUp;
    // Every click, the second of a double click included.
    engine::Event PointerClick;
    // Only the second click of presses in a row (not the third).
    engine::Event PointerClickDouble;
    engine::Event PointerMove;
    // Played on a press, without a position; none = silent.
    std::shared_ptr<AudioData> audioClick;
    // Passed to the haptic manager on every press, None included: the
    // manager decides what plays.
    HapticKind hapticType = HapticKind::None;
    // Presses on the frame it goes down, releases on the frame it comes up.
    engine::Key altKey = engine::Key::None;
    // Takes `pressedColor` while the button is held, so a touch shows at once
    // even when the button acts on release; none = no pressed look.
    engine::Ref<engine::UIImage> pressedImage;
    engine::Color pressedColor{1, 0.5f, 0.5f, 1};

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    // Haptic, then sound, then PointerDown. A key press passes an empty event.
    void OnPointerDown(const engine::PointerEvent& event) override;
    // Gives back the image's colour, unless something else has coloured it meanwhile.
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    virtual void OnMove(const MoveEvent& event);

    // Checks altKey: its down first, then its up, so a tap between two frames does both.
    void Update() override;

private:
    engine::Color releasedColor{1, 1, 1, 1};
    bool showingPressed = false;
};

// The fields of UIButton, for its registration and for those of derived buttons.
template <class T>
void DescribeUIButton(engine::TypeBuilder<T>& type) {
    type.Field("PointerEnter", &UIButton::PointerEnter)
        .Field("PointerExit", &UIButton::PointerExit)
        .Field("PointerDown", &UIButton::PointerDown)
        .Field("PointerUp", &UIButton::PointerUp)
        .Field("PointerClick", &UIButton::PointerClick)
        .Field("PointerClickDouble", &UIButton::PointerClickDouble)
        .Field("PointerMove", &UIButton::PointerMove)
        .Field("audioClick", &UIButton::audioClick)
        .Field("hapticType", &UIButton::hapticType)
        .Field("altKey", &UIButton::altKey)
        .Field("pressedImage", &UIButton::pressedImage)
        .Field("pressedColor", &UIButton::pressedColor);
}
