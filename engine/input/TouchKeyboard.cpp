#include "engine/input/TouchKeyboard.h"

namespace engine {

namespace {

// The byte length of the first `limit` characters.
size_t PrefixBytes(const std::string& s, size_t limit) {
    size_t seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == limit) return i;
    }
    return s.size();
}

}  // namespace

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
    text = def.characterLimit > 0 ? value.substr(0, PrefixBytes(value, def.characterLimit)) : value;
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
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.erase(cut);
}

void TouchKeyboard::Finish(KeyboardStatus how) {
    if (!active) return;
    status = how;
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
