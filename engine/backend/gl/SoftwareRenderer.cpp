/*
 * Checks the current GL context's renderer name; a null name counts as not software.
 */
#include "engine/backend/gl/SoftwareRenderer.h"

#include "engine/backend/gl/GlApi.h"

namespace engine {

bool CurrentRendererRunsOnCpu() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && IsSoftwareRenderer(renderer);
}

}  // namespace engine
