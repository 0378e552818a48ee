/*
 * Keeps the text and status of a touch keyboard and decides which one receives typing. A
 * TouchKeyboard takes typed input only while active, and Finish closes it with a final status. The
 * service remembers the last one opened even after it closes, so Reopen can bring it back with its
 * text.
 */
#include "engine/input/TouchKeyboard.h"

#include "engine/core/Utf8.h"

namespace engine {

const char* KeyboardStatusName(KeyboardStatus status) {
    switch (status) {
        case KeyboardStatus::Visible: return "Visible";
        case KeyboardStatus::Done: return "Done";
        case KeyboardStatus::Canceled: return "Canceled";
        case KeyboardStatus::LostFocus: return "LostFocus";
    }
    return "?";
}

TouchKeyboard::TouchKeyboard(TouchKeyboardDef d) : def(std::move(d)) { SetText(def.text); }

void TouchKeyboard::SetText(const std::string& value) {
    // Typing passes through here too: with a limit of 3, "ab" plus "cd" leaves "abc". A limit of
    // zero or less keeps everything.
    text = def.characterLimit > 0 ? Utf8Prefix(value, def.characterLimit) : value;
}

void TouchKeyboard::SetActive(bool on) {
    active = on;
    if (on) status = KeyboardStatus::Visible;
}

void TouchKeyboard::Type(const std::string& characters) {
    if (!active) return;
    SetText(text + characters);
}

void TouchKeyboard::Backspace() {
    if (!active || text.empty()) return;
    text = Utf8DropLast(text);
}

void TouchKeyboard::Finish(KeyboardStatus how) {
    if (!active) return;
    status = how;
    // Once closed, further Finish calls return early, so the first outcome stands until
    // SetActive(true).
    active = how == KeyboardStatus::Visible;
}

std::shared_ptr<TouchKeyboard> TouchKeyboardService::Open(TouchKeyboardDef def) {
    current = std::make_shared<TouchKeyboard>(std::move(def));
    return current;
}

TouchKeyboard* TouchKeyboardService::Reopen() {
    if (inputHeld || !current || current->Active()) return Focused();
    const KeyboardStatus status = current->Status();
    // A done keyboard has handed its answer over; the game opens the next one itself.
    if (status == KeyboardStatus::LostFocus || status == KeyboardStatus::Canceled) current->SetActive(true);
    return Focused();
}

void TouchKeyboardService::Reset() {
    current.reset();
    hideInput = false;
    coversScreen = false;
    inputHeld = false;
}

TouchKeyboardService& TouchKeyboards() {
    static TouchKeyboardService service;
    return service;
}

}  // namespace engine
