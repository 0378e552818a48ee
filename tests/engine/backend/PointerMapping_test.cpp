#include <gtest/gtest.h>

#include "engine/backend/desktop/window/PointerMapping.h"

namespace {

TEST(PointerMapping, CursorToScreenPixels) {
    const struct {
        double x, y;
        engine::Vec2 window, framebuffer, expected;
    } cases[] = {
        {0, 0, {540, 960}, {540, 960}, {0, 960}},         // top-left of the window is the top of the screen
        {540, 960, {540, 960}, {540, 960}, {540, 0}},
        {270, 240, {540, 960}, {1080, 1920}, {540, 1440}},  // HiDPI: two pixels per window unit
        {10, 10, {0, 0}, {0, 0}, {10, -10}},              // minimised: no scaling, nothing divides by 0
    };
    for (const auto& c : cases) {
        const engine::Vec2 p = engine::CursorToScreenPixels(c.x, c.y, c.window, c.framebuffer);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
}

}  // namespace
