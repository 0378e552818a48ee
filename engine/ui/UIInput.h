#pragma once
// The world's pointer input for the UI, ticked first in every frame
// (FramePhase::Input). The platform reports the screen size and pushes
// pointer samples (press, move, release at screen pixels); headless runs push
// them from script commands (pointer-down, pointer-move, pointer-up, tap,
// tap-on). Samples wait in a queue and are handled in order at the next
// Input phase, so a press and a release pushed before one frame are both seen
// in that frame, in that order.
//
// Each sample is hit-tested (UIRaycast.h) and turned into events for the
// handler interfaces of PointerEvents.h:
//   press    enter/exit for the new target, then down to the first down
//            handler (or, without one, the click handler counts as pressed)
//   move     enter/exit, move to the first move handler, and, while pressed,
//            a drag once the pointer has gone DRAG_THRESHOLD canvas units:
//            begin drag, then drag on every move. A drag handler other than
//            the pressed object takes the pointer over: the pressed object
//            gets its up at once and no click follows.
//   release  up to the pressed object, click when the first click handler
//            under the release is the pressed object, end drag.
// In touch mode (the default; phones) a pointer exists only while it is down:
// it enters on its press, exits right after its release, and moves in the
// air are ignored. In mouse mode it hovers between presses.
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerSample {
    PointerAction action = PointerAction::Move;
    // Pixels from the screen's lower-left corner, y up.
    Vec2 position{0, 0};
    int pointerId = 0;
};

class UIInput : public FrameSystem {
public:
    explicit UIInput(World& world);

    // --- Screen ---
    // The screen the canvases cover, in pixels; default 1080 x 1920, so that
    // headless canvas units are pixels. Sizes of 0 or less are ignored.
    void SetScreenSize(const Vec2& pixels);
    const Vec2& ScreenSize() const { return screenSize; }
    // True (default): fingers; false: a mouse that hovers.
    void SetTouchMode(bool touch) { touchMode = touch; }
    bool TouchMode() const { return touchMode; }
    // Screen pixels per CSS pixel (a browser's devicePixelRatio); 1 (default)
    // where the platform has no such thing. Values of 0 or less are ignored.
    void SetPixelRatio(float ratio) { pixelRatio = ratio > 0 ? ratio : pixelRatio; }
    float PixelRatio() const { return pixelRatio; }
    // The screen in CSS pixels: what "a short screen" is measured in.
    Vec2 ScreenCssSize() const { return screenSize / pixelRatio; }
    // True (default, as headless runs play a phone): a phone or tablet whose
    // screen turns in the hand; false for a desktop window or a mouse's browser.
    void SetHandheld(bool on) { handheld = on; }
    bool Handheld() const { return handheld; }

    // --- Samples, handled in order at the next Input phase ---
    void Push(const PointerSample& sample) { queue.push_back(sample); }
    void PointerDown(const Vec2& screen, int pointerId = 0) { Push({PointerAction::Down, screen, pointerId}); }
    void PointerMove(const Vec2& screen, int pointerId = 0) { Push({PointerAction::Move, screen, pointerId}); }
    void PointerUp(const Vec2& screen, int pointerId = 0) { Push({PointerAction::Up, screen, pointerId}); }
    // A press and a release at one point, handled in the same frame.
    void Tap(const Vec2& screen, int pointerId = 0);
    size_t PendingSamples() const { return queue.size(); }

    // --- State ---
    bool IsPointerDown(int pointerId = 0) const;
    // The pointer's event data as last delivered; nullptr for a pointer never seen.
    const PointerEvent* Pointer(int pointerId = 0) const;
    // The topmost raycast target under a screen point now.
    SceneObject* Raycast(const Vec2& screen) const;

    void Tick(FramePhase phase, float dt) override;
    // Objects of the old scene are going: pointers forget what they pressed and hovered.
    void OnSceneUnload() override;

private:
    struct PointerState {
        PointerEvent event;
        // The objects under the pointer, deepest first.
        std::vector<ObjectRef> hovered;
        ObjectRef dragHandler;
        bool eligibleForClick = false;
        bool seen = false;
        // For counting presses in a row.
        ObjectRef lastPressed;
        double lastPressTime = 0;
        Vec2 lastPressPosition{0, 0};
    };

    void Handle(const PointerSample& sample);
    void Press(PointerState& state);
    void Moved(PointerState& state);
    void Release(PointerState& state);
    void Drag(PointerState& state);
    void UpdateHover(PointerState& state, SceneObject* target);
    // Canvas units per screen pixel where `object` is drawn (1 off any canvas).
    float UnitsPerPixel(const SceneObject* object) const;

    World& world;
    Vec2 screenSize{1080, 1920};
    bool touchMode = true;
    float pixelRatio = 1;
    bool handheld = true;
    std::vector<PointerSample> queue;
    std::map<int, PointerState> pointers;
};

// The world's UI input, created (and owned by the world) on first use.
UIInput& UIInputOf(World& world);

}  // namespace engine
