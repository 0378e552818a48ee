#pragma once
// Browser key codes (KeyboardEvent.code, the physical key) to the engine's
// keys; Key::None for keys the game never asks about.
#include "engine/input/Keys.h"

namespace engine {

Key KeyFromDomCode(const char* code);

}  // namespace engine
