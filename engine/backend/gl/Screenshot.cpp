#include "engine/backend/gl/Screenshot.h"

#include <vector>

#include "engine/backend/gl/GlApi.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

bool WriteFramebufferPng(const std::string& path, const Vec2& size, std::string& error) {
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (width <= 0 || height <= 0) {
        error = "the window has no pixels to save";
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom to top, PNG rows top to bottom; the alpha is made
    // opaque because blending leaves the framebuffer's alpha meaningless.
    std::vector<unsigned char> flipped(pixels.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        for (size_t x = 0; x < row; ++x) {
            const unsigned char v = pixels[static_cast<size_t>(height - 1 - y) * row + x];
            flipped[static_cast<size_t>(y) * row + x] = x % 4 == 3 ? 255 : v;
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
