/*
 * Translates a GLFW key code by offset for letters and digits and by a switch for the rest, with
 * Key::None as the answer for anything else.
 */
#include "engine/backend/desktop/window/KeyMap.h"

#include <GLFW/glfw3.h>

namespace engine {

Key KeyFromGlfw(int glfwKey) {
    // GLFW numbers letters and digits like ASCII, as the engine's enum orders them.
    if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) {
        // GLFW_KEY_C lies 2 past GLFW_KEY_A, so it gives Key::A + 2; this needs the enum's letters
        // to be consecutive.
        return static_cast<Key>(static_cast<int>(Key::A) + (glfwKey - GLFW_KEY_A));
    }
    if (glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (glfwKey - GLFW_KEY_0));
    }
    switch (glfwKey) {
        case GLFW_KEY_SPACE: return Key::Space;
        case GLFW_KEY_ENTER:
        // The keypad's Enter counts as the main one.
        case GLFW_KEY_KP_ENTER: return Key::Return;
        case GLFW_KEY_ESCAPE: return Key::Escape;
        case GLFW_KEY_BACKSPACE: return Key::Backspace;
        case GLFW_KEY_TAB: return Key::Tab;
        case GLFW_KEY_LEFT: return Key::LeftArrow;
        case GLFW_KEY_RIGHT: return Key::RightArrow;
        case GLFW_KEY_UP: return Key::UpArrow;
        case GLFW_KEY_DOWN: return Key::DownArrow;
        case GLFW_KEY_F11: return Key::F11;
        default: return Key::None;
    }
}

}  // namespace engine
