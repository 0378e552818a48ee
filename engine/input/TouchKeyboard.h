#pragma once
// The phone's own keyboard. The game opens it with a definition and reads or
// writes its text; the platform types into whichever keyboard is open and
// reports done, cancelled or lost focus. Headless runs drive it from the
// runner's script; the desktop from the physical keyboard; the browser from a
// hidden text field.
#include <memory>
#include <string>

namespace engine {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, EmailAddress, Search };

// The names the game shows on its diagnostic label.
enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };
const char* KeyboardStatusName(KeyboardStatus status);

struct TouchKeyboardDef {
    std::string text;
    KeyboardType type = KeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    // Characters the text may hold; 0 = no limit.
    int characterLimit = 0;
};

// One opening of the keyboard. Handles stay valid after the keyboard closes
// (the text and the final status can still be read).
class TouchKeyboard {
public:
    explicit TouchKeyboard(TouchKeyboardDef def);

    const std::string& Text() const { return text; }
    // Cut to the character limit.
    void SetText(const std::string& value);
    KeyboardStatus Status() const { return status; }
    // Shown and taking input. Done, cancelled and lost focus close it.
    bool Active() const { return active; }
    void SetActive(bool on);
    const TouchKeyboardDef& Def() const { return def; }

    // --- What the platform reports ---
    // Characters typed (UTF-8); those past the limit are dropped.
    void Type(const std::string& characters);
    void Backspace();
    void Finish(KeyboardStatus how);

private:
    TouchKeyboardDef def;
    std::string text;
    KeyboardStatus status = KeyboardStatus::Visible;
    bool active = true;
};

class TouchKeyboardService {
public:
    // The platform's option that hides the keyboard's own input field.
    bool hideInput = false;
    // While set, the platform types into no keyboard (a page covers the game);
    // the open keyboard keeps its text and takes input again once cleared.
    bool inputHeld = false;

    // Opens the keyboard, replacing any keyboard open before.
    std::shared_ptr<TouchKeyboard> Open(TouchKeyboardDef def);
    // The keyboard last opened (open or closed), or nullptr.
    const std::shared_ptr<TouchKeyboard>& Current() const { return current; }
    // The last opened keyboard while it is active and input is not held, else
    // nullptr: where the platform types.
    TouchKeyboard* Focused() const { return !inputHeld && current && current->Active() ? current.get() : nullptr; }
    // The player asks for the keyboard again (a tap on the answer, a key after
    // a lost focus): the last keyboard, closed by a lost focus or a cancel,
    // opens again with its text. Returns where the platform now types.
    TouchKeyboard* Reopen();
    // Forgets the keyboard (a new run, tests).
    void Reset();

    // The platform reports the phone's own keyboard standing over the lower
    // part of the screen (the browser's visible viewport shrank while its text
    // field has focus); the layout then makes room above it.
    void SetCoversScreen(bool on) { coversScreen = on; }
    bool CoversScreen() const { return coversScreen; }

private:
    std::shared_ptr<TouchKeyboard> current;
    bool coversScreen = false;
};

// The one touch keyboard of the run.
TouchKeyboardService& TouchKeyboards();

}  // namespace engine
