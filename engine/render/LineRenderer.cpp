/*
 * Guards a line's points with bounds checks and registers its fields, the private point list
 * included.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace engine {

// The count is clamped before the cast, because a negative int would become a huge size_t.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0)), Vec3(0)); }

void LineRenderer::SetPosition(int index, const Vec3& point) {
    if (index < 0 || index >= PositionCount()) return;
    positions[static_cast<std::size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vec3(0);
    return positions[static_cast<std::size_t>(index)];
}

// LineRenderer names this struct as a friend, so it can hand the registration below a pointer to
// the private member.
struct LineRendererFields {
    static auto Positions() { return &LineRenderer::positions; }
};

ENGINE_REGISTER_COMPONENT(LineRenderer) {
    type.Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("color", &LineRenderer::color)
        .Field("positions", LineRendererFields::Positions());
}

}  // namespace engine
