#include "engine/backend/web/WebEvents.h"

#include <string>

#include <emscripten/html5.h>

#include "engine/backend/web/DomKeys.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebTextInput.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardBridge.h"
#include "engine/input/Keys.h"
#include "engine/services/SocialSdk.h"
#include "engine/ui/UIInput.h"

namespace engine {

namespace {

constexpr const char* CANVAS = "#canvas";
// The mouse counts as a finger of its own number, apart from any touch's.
constexpr long MOUSE_FINGER = -1;

WebEvents& Owner(void* data) { return *static_cast<WebEvents*>(data); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    WebEvents& events = Owner(data);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) events.FingerDown(touch.identifier, touch.targetX, touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) events.FingerMove(touch.identifier, touch.targetX, touch.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
            events.FingerUp(touch.identifier, touch.targetX, touch.targetY);
        }
    }
    // A touch end is a user gesture: the one moment a phone lets a field take focus and show its keyboard.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) WebTextInput::OnUserGesture();
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* data) {
    if (event->button != 0) return EM_FALSE;
    WebEvents& events = Owner(data);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) events.FingerDown(MOUSE_FINGER, event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) events.FingerMove(MOUSE_FINGER, event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
        events.FingerUp(MOUSE_FINGER, event->targetX, event->targetY);
        WebTextInput::OnUserGesture();
    }
    // Pressing the canvas must not take the focus away from the hidden textarea.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* data) {
    World& world = Owner(data).world;
    const Key key = KeyFromDomCode(event->code);
    if (key != Key::None && type == EMSCRIPTEN_EVENT_KEYDOWN && !event->repeat) Keys(&world).Press(key);
    if (key != Key::None && type == EMSCRIPTEN_EVENT_KEYUP) Keys(&world).Release(key);
    // The textarea types for itself; only a keyboard typing past it goes through the bridge.
    if (type != EMSCRIPTEN_EVENT_KEYDOWN || WebTextInput::Focused()) return EM_FALSE;
    const std::string typed = event->key;
    const bool character = !typed.empty() && typed.size() <= 4 && !(event->ctrlKey || event->metaKey || event->altKey) &&
                           (typed.size() > 1 ? static_cast<unsigned char>(typed[0]) >= 0x80 : typed[0] >= ' ');
    if (character) KeyboardBridge::Character(typed);
    if (key != Key::None) KeyboardBridge::KeyPressed(key);
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    Owner(data).Shown(!event->hidden);
    return EM_FALSE;
}

// Points every handler at `owner`, or takes them all away when it is null.
void Listen(WebEvents* owner) {
    const bool on = owner != nullptr;
    emscripten_set_touchstart_callback(CANVAS, owner, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(CANVAS, owner, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(CANVAS, owner, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(CANVAS, owner, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_mousedown_callback(CANVAS, owner, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mousemove_callback(CANVAS, owner, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, owner, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, owner, EM_TRUE, on ? OnKey : nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, owner, EM_TRUE, on ? OnKey : nullptr);
    emscripten_set_visibilitychange_callback(owner, EM_TRUE, on ? OnVisibility : nullptr);
}

}  // namespace

WebEvents::WebEvents(World& world, const WebCanvas& canvas) : world(world), canvas(canvas) { Listen(this); }

WebEvents::~WebEvents() { Listen(nullptr); }

void WebEvents::FingerDown(long identifier, double cssX, double cssY) {
    if (pressed) return;
    pressed = true;
    finger = identifier;
    last = canvas.ToScreenPixels(cssX, cssY);
    UIInputOf(world).PointerDown(last);
}

void WebEvents::FingerMove(long identifier, double cssX, double cssY) {
    // A finger in the air does not exist, so only drags move the pointer.
    if (!pressed || identifier != finger) return;
    last = canvas.ToScreenPixels(cssX, cssY);
    UIInputOf(world).PointerMove(last);
}

void WebEvents::FingerUp(long identifier, double cssX, double cssY) {
    if (!pressed || identifier != finger) return;
    pressed = false;
    last = canvas.ToScreenPixels(cssX, cssY);
    UIInputOf(world).PointerUp(last);
}

void WebEvents::Shown(bool nowShown) {
    if (nowShown == shown) return;
    shown = nowShown;
    // A finger cannot stay down on a hidden game.
    if (!shown && pressed) {
        pressed = false;
        UIInputOf(world).PointerUp(last);
    }
    SocialSdk::NotifyGameShown(shown);
}

}  // namespace engine
