#include "engine/backend/web/WebCanvas.h"

#include <algorithm>
#include <cmath>

#include <emscripten.h>

#include "engine/backend/desktop/window/PointerMapping.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/ui/UIInput.h"

// clang-format off
// Lays the canvas over the visual viewport and writes its CSS size and pixel
// ratio into out[0..2]; the drawing buffer is sized here too.
EM_JS(void, plank_canvas_follow, (double* out), {
    var canvas = Module.canvas || document.getElementById('canvas');
    var view = window.visualViewport;
    var width = view ? view.width : window.innerWidth;
    var height = view ? view.height : window.innerHeight;
    var top = view ? view.offsetTop : 0;
    var left = view ? view.offsetLeft : 0;
    var ratio = window.devicePixelRatio || 1;
    var style = canvas.style;
    var px = function(v) { return v + 'px'; };
    if (style.width !== px(width)) style.width = px(width);
    if (style.height !== px(height)) style.height = px(height);
    if (style.top !== px(top)) style.top = px(top);
    if (style.left !== px(left)) style.left = px(left);
    var pixelsX = Math.max(1, Math.round(width * ratio));
    var pixelsY = Math.max(1, Math.round(height * ratio));
    if (canvas.width !== pixelsX) canvas.width = pixelsX;
    if (canvas.height !== pixelsY) canvas.height = pixelsY;
    HEAPF64[(out >> 3)] = width;
    HEAPF64[(out >> 3) + 1] = height;
    HEAPF64[(out >> 3) + 2] = ratio;
    // The phone's keyboard is up when the text field has focus and the visible
    // page is much shorter than the tallest seen at this width (it shrinks the
    // visual viewport only; turning the phone changes the width).
    var tallest = Module.plankTallest || {};
    if (!tallest[width] || height > tallest[width]) tallest[width] = height;
    Module.plankTallest = tallest;
    var focused = !!Module.plankTextArea && document.activeElement === Module.plankTextArea;
    HEAPF64[(out >> 3) + 3] = focused && height < tallest[width] * 0.8 ? 1 : 0;
    // Fingers as the main pointer: a phone or tablet, whose screen turns in the hand.
    HEAPF64[(out >> 3) + 4] = window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
});
// clang-format on

namespace engine {

void WebCanvas::Follow() {
    double measured[5] = {0, 0, 1, 0, 0};
    plank_canvas_follow(measured);
    const Vec2 css(static_cast<float>(measured[0]), static_cast<float>(measured[1]));
    UIInput& input = UIInputOf(world);
    input.SetPixelRatio(static_cast<float>(measured[2]));
    input.SetHandheld(measured[4] != 0);
    TouchKeyboards().SetCoversScreen(measured[3] != 0);
    const Vec2 pixels(std::max(1.0f, std::round(css.x * static_cast<float>(measured[2]))),
                      std::max(1.0f, std::round(css.y * static_cast<float>(measured[2]))));
    cssSize = css;
    if (pixels == framebuffer) return;
    framebuffer = pixels;
    input.SetScreenSize(framebuffer);
    Camera::SetScreenSize(framebuffer.x, framebuffer.y);
}

Vec2 WebCanvas::ToScreenPixels(double cssX, double cssY) const {
    return CursorToScreenPixels(cssX, cssY, cssSize, framebuffer);
}

Vec2 WebCanvas::ToCssPixels(const Vec2& screen) const {
    const float scaleX = framebuffer.x > 0 ? cssSize.x / framebuffer.x : 1.0f;
    const float scaleY = framebuffer.y > 0 ? cssSize.y / framebuffer.y : 1.0f;
    return Vec2(screen.x * scaleX, (framebuffer.y - screen.y) * scaleY);
}

}  // namespace engine
