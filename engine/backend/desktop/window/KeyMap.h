#pragma once
// GLFW key codes to the engine's keys; Key::None for keys the game never asks about.
#include "engine/input/Keys.h"

namespace engine {

Key KeyFromGlfw(int glfwKey);

}  // namespace engine
