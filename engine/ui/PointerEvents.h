#pragma once
// Pointer events and the interfaces that receive them. Any component may
// implement the handlers it needs next to Component:
//
//     class UIButton : public engine::Component, public engine::IPointerDownHandler,
//                      public engine::IPointerClickHandler { ... };
//
// UIInput (UIInput.h) finds the topmost raycast target under the pointer and
// delivers each event to the first object, from that target up through its
// ancestors, that has an enabled component handling it: on that object,
// every enabled component implementing the interface gets it, in component
// order. Enter and exit are the exception: they go to every object between
// the target and the ancestor that the old and the new target share, the
// deepest first, so moving between a button's parts does not leave the button.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Two presses on the same object this close in real seconds and in canvas
// units count as one double click (three as a triple, and so on).
constexpr float MULTI_CLICK_TIME = 0.3f;
constexpr float MULTI_CLICK_DISTANCE = 48;
// Canvas units a pressed pointer moves before a drag begins.
constexpr float DRAG_THRESHOLD = 16;

struct PointerEvent {
    // 0 for the mouse or the first finger.
    int pointerId = 0;
    // Pixels from the screen's lower-left corner, y up.
    Vec2 position{0, 0};
    // The same point in canvas units of the receiving object's canvas.
    Vec2 canvasPosition{0, 0};
    // Pixels moved since the previous sample of this pointer.
    Vec2 delta{0, 0};
    // Where the current (or last) press began, in pixels.
    Vec2 pressPosition{0, 0};
    // Presses in a row on the same object: 1 for a single click, 2 for the
    // second click of a double click, and so on.
    int clickCount = 0;
    // Real seconds (since the run began) of the latest press.
    double clickTime = 0;
    // The object that received the press (the first down or click handler).
    ObjectRef pressed;
    // The topmost raycast target under the pointer now, if any.
    ObjectRef hit;
    // The topmost raycast target under the pointer when it was pressed.
    ObjectRef pressHit;
    // The object dragged, once the pointer has moved past DRAG_THRESHOLD.
    ObjectRef dragged;
    bool isPressed = false;
    bool dragging = false;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the object that received the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release over the same handler, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// The pointer moved over the object (with or without a press).
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEvent& event) = 0;
};

// --- Drags: the first drag handler above the pressed target gets them ---

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace engine
