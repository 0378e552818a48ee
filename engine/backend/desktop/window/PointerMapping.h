#pragma once
// From the window system's cursor position to the UI's screen pixels. GLFW
// reports the cursor in window coordinates with y down from the top-left
// corner; the UI wants framebuffer pixels with y up from the lower-left
// corner. On a HiDPI screen the framebuffer has more pixels than the window
// has coordinates, so each axis is scaled by its own ratio.
#include "engine/core/Math.h"

namespace engine {

// `windowSize` in window coordinates, `framebufferSize` in pixels. A window
// of size 0 on an axis (minimised) maps that axis with scale 1.
inline Vec2 CursorToScreenPixels(double cursorX, double cursorY, const Vec2& windowSize, const Vec2& framebufferSize) {
    const float scaleX = windowSize.x > 0 ? framebufferSize.x / windowSize.x : 1.0f;
    const float scaleY = windowSize.y > 0 ? framebufferSize.y / windowSize.y : 1.0f;
    return Vec2(static_cast<float>(cursorX) * scaleX, framebufferSize.y - static_cast<float>(cursorY) * scaleY);
}

}  // namespace engine
