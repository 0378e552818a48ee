// Draws the home-screen icons of the browser build: a plank as the race lays
// it (a wooden frame round a top in the player's colour) bearing a "Q", over
// the sky and the sea. Same code, same files.
//   plank_icons OUT_DIR [FONT]   writes OUT_DIR/icon-192.png and icon-512.png
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Samples per pixel along each axis when filling shapes, for smooth edges.
constexpr int SUPERSAMPLE = 4;

struct Rgb {
    float r, g, b;
};

// The game's own colours: the page's sky, the sea, the plank's wood and the player's blue.
constexpr Rgb SKY{0.549f, 0.749f, 0.949f};
constexpr Rgb SEA{0.16f, 0.42f, 0.66f};
constexpr Rgb WOOD{0.55f, 0.35f, 0.2f};
constexpr Rgb PLAYER{0.2f, 0.55f, 1.0f};
constexpr Rgb INK{0.12f, 0.12f, 0.16f};

class Image {
public:
    explicit Image(int size) : size(size), pixels(static_cast<size_t>(size * size), SKY) {}

    // Covers the pixels inside `inside(x, y)` (coordinates in 0..1) with `colour`.
    template <typename Shape>
    void Fill(const Shape& inside, Rgb colour) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                int hits = 0;
                for (int sy = 0; sy < SUPERSAMPLE; ++sy) {
                    for (int sx = 0; sx < SUPERSAMPLE; ++sx) {
                        const float u = (x + (sx + 0.5f) / SUPERSAMPLE) / size;
                        const float v = (y + (sy + 0.5f) / SUPERSAMPLE) / size;
                        hits += inside(u, v) ? 1 : 0;
                    }
                }
                Blend(x, y, colour, static_cast<float>(hits) / (SUPERSAMPLE * SUPERSAMPLE));
            }
        }
    }

    void Blend(int x, int y, Rgb colour, float amount) {
        Rgb& p = pixels[static_cast<size_t>(y * size + x)];
        p = {p.r + (colour.r - p.r) * amount, p.g + (colour.g - p.g) * amount, p.b + (colour.b - p.b) * amount};
    }

    bool WritePng(const std::string& path) const {
        std::vector<uint8_t> bytes;
        bytes.reserve(pixels.size() * 3);
        for (const Rgb& p : pixels) {
            for (float c : {p.r, p.g, p.b}) bytes.push_back(static_cast<uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255)));
        }
        return stbi_write_png(path.c_str(), size, size, 3, bytes.data(), size * 3) != 0;
    }

    const int size;

private:
    std::vector<Rgb> pixels;
};

// A rectangle with rounded corners, in 0..1 coordinates.
auto RoundedBox(float left, float top, float right, float bottom, float radius) {
    return [=](float u, float v) {
        const float dx = std::max({left + radius - u, 0.f, u - (right - radius)});
        const float dy = std::max({top + radius - v, 0.f, v - (bottom - radius)});
        return u >= left && u <= right && v >= top && v <= bottom && dx * dx + dy * dy <= radius * radius;
    };
}

// Draws `letter` centred on (0.5, centreV), `height` of the image tall, with the font's own coverage.
bool DrawLetter(Image& image, const std::vector<unsigned char>& font, int letter, float centreV, float height, Rgb colour) {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) return false;
    const float scale = stbtt_ScaleForPixelHeight(&info, height * image.size);
    int width = 0, rows = 0, offsetX = 0, offsetY = 0;
    unsigned char* coverage = stbtt_GetCodepointBitmap(&info, scale, scale, letter, &width, &rows, &offsetX, &offsetY);
    if (!coverage) return false;
    const int left = (image.size - width) / 2;
    const int top = static_cast<int>(centreV * image.size) - rows / 2;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= image.size || py >= image.size) continue;
            image.Blend(px, py, colour, coverage[y * width + x] / 255.f);
        }
    }
    stbtt_FreeBitmap(coverage, nullptr);
    return true;
}

// Everything of note stays inside the central 80%, the part a round or
// squircle mask keeps ("maskable" icons).
bool DrawIcon(int size, const std::vector<unsigned char>& font, const std::string& path) {
    Image image(size);
    image.Fill([](float, float v) { return v >= 0.72f; }, SEA);
    image.Fill([](float u, float v) { return v >= 0.72f && v <= 0.735f && std::fmod(u * 7.f, 1.f) < 0.6f; },
               Rgb{0.85f, 0.93f, 1.f});
    image.Fill(RoundedBox(0.17f, 0.2f, 0.83f, 0.78f, 0.06f), WOOD);
    image.Fill(RoundedBox(0.23f, 0.26f, 0.77f, 0.72f, 0.04f), PLAYER);
    if (!DrawLetter(image, font, 'Q', 0.5f, 0.42f, INK)) return false;
    return image.WritePng(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: plank_icons OUT_DIR [FONT]\n");
        return 2;
    }
    const std::string outDir = argv[1];
    const std::string fontPath = argc == 3 ? argv[2] : DEFAULT_FONT;
    std::ifstream file(fontPath, std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (font.empty()) {
        std::fprintf(stderr, "plank_icons: cannot read the font %s\n", fontPath.c_str());
        return 1;
    }
    for (int size : {192, 512}) {
        const std::string path = outDir + "/icon-" + std::to_string(size) + ".png";
        if (!DrawIcon(size, font, path)) {
            std::fprintf(stderr, "plank_icons: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
