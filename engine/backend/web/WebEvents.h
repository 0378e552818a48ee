#pragma once
// The page's input for the world, through Emscripten's html5.h callbacks:
//   touch     the first finger on the canvas is the pointer (press, move,
//             release; a cancelled touch releases); default actions are
//             prevented, so no emulated mouse events follow and the hidden
//             textarea keeps its focus
//   mouse     the left button is a finger, as in the desktop window
//   keys      KeyInput downs/ups; while the hidden textarea has no focus,
//             typed characters and Backspace/Enter/Escape go to the open
//             touch keyboard through KeyboardBridge (a hardware keyboard)
//   visible   the page hidden or shown again reaches the game through
//             SocialSdk::NotifyGameShown (the game pauses while hidden);
//             a held finger is released on hiding
// Touch ends and mouse ups also give the hidden textarea its chance to take
// focus inside the gesture (WebTextInput::OnUserGesture).
#include "engine/core/Math.h"

namespace engine {

class World;
class WebCanvas;

class WebEvents {
public:
    WebEvents(World& world, const WebCanvas& canvas);
    ~WebEvents();
    WebEvents(const WebEvents&) = delete;
    WebEvents& operator=(const WebEvents&) = delete;

    // --- From the html5 callbacks (the class's own business) ---
    void FingerDown(long identifier, double cssX, double cssY);
    void FingerMove(long identifier, double cssX, double cssY);
    void FingerUp(long identifier, double cssX, double cssY);
    void Shown(bool shown);

    World& world;
    const WebCanvas& canvas;

private:
    bool pressed = false;
    long finger = 0;
    Vec2 last{0, 0};
    bool shown = true;
};

}  // namespace engine
