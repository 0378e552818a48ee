#include "engine/input/KeyboardBridge.h"

#include "engine/input/TouchKeyboard.h"

namespace engine {

namespace {

// A key pressed after the window lost focus gives the keyboard back; one
// after Escape does not (clicking the answer does).
TouchKeyboard* Target() {
    TouchKeyboardService& service = TouchKeyboards();
    const std::shared_ptr<TouchKeyboard>& last = service.Current();
    if (last && !last->Active() && last->Status() == KeyboardStatus::LostFocus) return service.Reopen();
    return service.Focused();
}

}  // namespace

void KeyboardBridge::Character(const std::string& utf8) {
    if (TouchKeyboard* keyboard = Target()) keyboard->Type(utf8);
}

void KeyboardBridge::KeyPressed(Key key) {
    TouchKeyboard* keyboard = Target();
    if (!keyboard) return;
    if (key == Key::Backspace) keyboard->Backspace();
    if (key == Key::Return) keyboard->Finish(KeyboardStatus::Done);
    if (key == Key::Escape) keyboard->Finish(KeyboardStatus::Canceled);
}

void KeyboardBridge::FocusLost() {
    if (TouchKeyboard* keyboard = TouchKeyboards().Focused()) keyboard->Finish(KeyboardStatus::LostFocus);
}

}  // namespace engine
