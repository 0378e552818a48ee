#pragma once
// Where there is no phone keyboard (the desktop window), the physical
// keyboard types into the open touch keyboard: characters are typed,
// Backspace deletes, Enter is done, Escape is cancelled, and the window
// losing focus is lost focus; the first key after a lost focus opens the
// keyboard again. The window backend calls these from its callbacks; they do
// nothing while no touch keyboard is open or input is held.
#include <string>

#include "engine/input/Keys.h"

namespace engine {

class KeyboardBridge {
public:
    // A character typed (UTF-8), as the window's text input delivers it.
    static void Character(const std::string& utf8);
    // A key pressed; only Backspace, Return and Escape act on the touch keyboard.
    static void KeyPressed(Key key);
    static void FocusLost();
};

}  // namespace engine
