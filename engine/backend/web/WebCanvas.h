#pragma once
// The page's canvas (#canvas): full screen, following the window and, while
// a phone's keyboard is up, the visual viewport (the part of the page still
// seen), so the layout moves up above the keyboard. Its drawing buffer has
// CSS size x devicePixelRatio pixels on each axis, fractional ratios kept
// (2.625 on many phones), so the game draws at the screen's own resolution.
#include "engine/core/Math.h"

namespace engine {

class World;

class WebCanvas {
public:
    explicit WebCanvas(World& world) : world(world) {}

    // Measures the viewport, resizes the canvas when it changed and reports
    // the new size to the UI and the camera. Cheap; called every frame.
    void Follow();
    // The drawing buffer, in pixels.
    Vec2 FramebufferSize() const { return framebuffer; }
    // A point in CSS pixels from the canvas's top-left corner to the UI's
    // screen pixels (y up from the lower-left corner).
    Vec2 ToScreenPixels(double cssX, double cssY) const;
    // The other way: screen pixels to CSS pixels from the top-left corner.
    Vec2 ToCssPixels(const Vec2& screen) const;

private:
    World& world;
    Vec2 cssSize{0, 0};
    Vec2 framebuffer{0, 0};
};

}  // namespace engine
