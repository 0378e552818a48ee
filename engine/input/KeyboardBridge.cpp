#include "engine/input/KeyboardBridge.h"

#include "engine/input/TouchKeyboard.h"

namespace engine {

void KeyboardBridge::Character(const std::string& utf8) {
    if (TouchKeyboard* keyboard = TouchKeyboards().Focused()) keyboard->Type(utf8);
}

void KeyboardBridge::KeyPressed(Key key) {
    TouchKeyboard* keyboard = TouchKeyboards().Focused();
    if (!keyboard) return;
    if (key == Key::Backspace) keyboard->Backspace();
    if (key == Key::Return) keyboard->Finish(KeyboardStatus::Done);
    if (key == Key::Escape) keyboard->Finish(KeyboardStatus::Canceled);
}

void KeyboardBridge::FocusLost() {
    if (TouchKeyboard* keyboard = TouchKeyboards().Focused()) keyboard->Finish(KeyboardStatus::LostFocus);
}

}  // namespace engine
