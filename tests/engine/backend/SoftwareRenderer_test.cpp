/*
 * Checks that a renderer's name string alone decides whether it counts as drawing on the CPU.
 */
#include <gtest/gtest.h>

#include "engine/backend/gl/SoftwareRenderer.h"

namespace {

TEST(SoftwareRenderer, KnowsTheRenderersThatRunOnTheCpu) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},  // LLVM in the name, still a GPU
        {"", false},
    };
    // The name is printed on failure because one loop covers all the cases. An empty name counts
    // as not software, so an unknown renderer is not taken for a slow one.
    for (const auto& c : cases) EXPECT_EQ(engine::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
