#pragma once
// Whether an OpenGL renderer string (glGetString(GL_RENDERER)) names a
// renderer that runs on the CPU: Mesa's llvmpipe and softpipe, the old
// swrast, or a driver that calls itself a software rasterizer. There every
// pixel costs shader work on the CPU, so the window draws without
// multisampling and the sea takes no shadows.
#include <string_view>

namespace engine {

inline bool IsSoftwareRenderer(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

// IsSoftwareRenderer of the current context's renderer.
bool CurrentRendererRunsOnCpu();

}  // namespace engine
