#pragma once
// A 3D texture of float texels (one channel used per texel: red), made in code
// and set on materials by property name. Apply() marks the texels uploaded;
// the renderer sees the new contents from then on.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture3D {
public:
    // Sizes below 1 count as 1.
    Texture3D(int width, int height, int depth);

    int Width() const { return width; }
    int Height() const { return height; }
    int Depth() const { return depth; }
    std::size_t TexelCount() const { return texels.size(); }

    // Texel (x, y, z) is at x + y * width + z * width * height. Extra colours
    // are ignored; missing ones leave the texels as they were.
    void SetPixels(const std::vector<Color>& colors);
    const std::vector<Color>& Pixels() const { return texels; }
    void Apply() { ++version; }
    // How many times the texels were uploaded.
    int Version() const { return version; }

private:
    int width;
    int height;
    int depth;
    std::vector<Color> texels;
    int version = 0;
};

}  // namespace engine
