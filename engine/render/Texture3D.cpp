/*
 * Allocates and fills a texture's texels, all transparent black at first.
 */
#include "engine/render/Texture3D.h"

#include <algorithm>

namespace engine {

// The texel count uses the clamped members, so they must stay declared before texels.
Texture3D::Texture3D(int w, int h, int d)
    : width(std::max(w, 1)), height(std::max(h, 1)), depth(std::max(d, 1)),
      texels(static_cast<std::size_t>(width) * height * depth, Color{0, 0, 0, 0}) {}

void Texture3D::SetPixels(const std::vector<Color>& colors) {
    std::copy_n(colors.begin(), std::min(colors.size(), texels.size()), texels.begin());
}

}  // namespace engine
