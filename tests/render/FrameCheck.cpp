// plank_frame_check: checks a screenshot of the game loosely, so that a black,
// blank or wrongly laid out frame fails while small changes of look pass.
//
//   plank_frame_check FILE.png [REGION...]
//
// Every frame must show some variety (not one flat colour). Each REGION is
//   NAME:X0,Y0,X1,Y1:R,G,B:TOLERANCE:SHARE
// with corners as fractions of the image (y down), an sRGB colour 0-255 and
// a tolerance per channel: at least SHARE (0-1) of the region's pixels must
// be within the tolerance of the colour. Prints each region's share; exits 1
// when a check fails, 2 on bad arguments or an unreadable file.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

// Below this spread of brightness (0-255) the frame counts as blank.
constexpr double MIN_BRIGHTNESS_SPREAD = 12;

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

struct Region {
    std::string name;
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    int r = 0, g = 0, b = 0;
    int tolerance = 0;
    double share = 0;
};

std::vector<double> Numbers(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(std::strtod(item.c_str(), nullptr));
    return out;
}

bool ParseRegion(const std::string& text, Region& region) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ':')) parts.push_back(part);
    if (parts.size() != 5) return false;
    const std::vector<double> box = Numbers(parts[1]), color = Numbers(parts[2]);
    if (box.size() != 4 || color.size() != 3) return false;
    region.name = parts[0];
    region.x0 = box[0];
    region.y0 = box[1];
    region.x1 = box[2];
    region.y1 = box[3];
    region.r = static_cast<int>(color[0]);
    region.g = static_cast<int>(color[1]);
    region.b = static_cast<int>(color[2]);
    region.tolerance = std::atoi(parts[3].c_str());
    region.share = std::strtod(parts[4].c_str(), nullptr);
    return region.x0 < region.x1 && region.y0 < region.y1;
}

double BrightnessSpread(const Image& image) {
    double sum = 0, squares = 0;
    const size_t count = static_cast<size_t>(image.width) * image.height;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = &image.rgb[i * 3];
        const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        sum += luma;
        squares += luma * luma;
    }
    const double mean = sum / static_cast<double>(count);
    return std::sqrt(std::max(0.0, squares / static_cast<double>(count) - mean * mean));
}

double MatchingShare(const Image& image, const Region& region) {
    const int x0 = static_cast<int>(region.x0 * image.width), x1 = static_cast<int>(region.x1 * image.width);
    const int y0 = static_cast<int>(region.y0 * image.height), y1 = static_cast<int>(region.y1 * image.height);
    long matching = 0, total = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            const unsigned char* p = image.At(x, y);
            ++total;
            if (std::abs(p[0] - region.r) <= region.tolerance && std::abs(p[1] - region.g) <= region.tolerance &&
                std::abs(p[2] - region.b) <= region.tolerance)
                ++matching;
        }
    }
    return total ? static_cast<double>(matching) / static_cast<double>(total) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: plank_frame_check FILE.png [NAME:X0,Y0,X1,Y1:R,G,B:TOLERANCE:SHARE ...]\n");
        return 2;
    }
    Image image;
    int channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &image.width, &image.height, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "plank_frame_check: cannot read %s: %s\n", argv[1], stbi_failure_reason());
        return 2;
    }
    image.rgb.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 3);
    stbi_image_free(pixels);

    bool ok = true;
    const double spread = BrightnessSpread(image);
    std::printf("%s: %dx%d, brightness spread %.1f (at least %.1f)\n", argv[1], image.width, image.height, spread, MIN_BRIGHTNESS_SPREAD);
    if (spread < MIN_BRIGHTNESS_SPREAD) {
        std::printf("FAIL: the frame is blank\n");
        ok = false;
    }
    for (int i = 2; i < argc; ++i) {
        Region region;
        if (!ParseRegion(argv[i], region)) {
            std::fprintf(stderr, "plank_frame_check: bad region '%s'\n", argv[i]);
            return 2;
        }
        const double share = MatchingShare(image, region);
        const bool pass = share >= region.share;
        std::printf("%s %s: %.0f%% of its pixels near (%d,%d,%d) (at least %.0f%%)\n", pass ? "ok  " : "FAIL", region.name.c_str(), share * 100,
                    region.r, region.g, region.b, region.share * 100);
        ok = ok && pass;
    }
    return ok ? 0 : 1;
}
