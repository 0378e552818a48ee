#pragma once
// Writes what the GL context's framebuffer holds now to a PNG (developer
// screenshots and rendering checks). Call after drawing, before swapping.
#include <string>

#include "engine/core/Math.h"

namespace engine {

// False, with a one-line reason in `error`, when the file cannot be written.
bool WriteFramebufferPng(const std::string& path, const Vec2& size, std::string& error);

}  // namespace engine
