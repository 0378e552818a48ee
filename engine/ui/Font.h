#pragma once
// TrueType fonts for measuring labels and for the renderer's glyph atlas
// (engine/backend/gl/GlyphAtlas). Sizes are in canvas units per em (a font size of 40 makes the em
// square 40 units tall), so widths come out in canvas units.
//
// A font whose file cannot be read still measures: every code point advances
// FALLBACK_ADVANCE em and nothing kerns, so headless runs without the font
// package lay out the same way on every machine.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The label font: Debian's fonts-dejavu-core.
inline constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Em per code point when the font file is missing.
constexpr float FALLBACK_ADVANCE = 0.6f;

// Vertical metrics at one size, in canvas units; y up from the baseline.
struct LineMetrics {
    float ascent = 0;
    // Below the baseline, so negative.
    float descent = 0;
    float lineGap = 0;
    float LineHeight() const { return ascent - descent + lineGap; }
};

// One glyph drawn as 8-bit coverage, rows top to bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    // From the pen position on the baseline to the bitmap's top-left, y down.
    int xOffset = 0;
    int yOffset = 0;
    std::vector<unsigned char> pixels;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Reads a TrueType file. On failure logs one line and returns a font that
    // measures with the fallback advance (HasOutlines() false); never null.
    static std::shared_ptr<Font> Load(const std::string& path);

    const std::string& Path() const { return path; }
    // False for the fallback font of a file that could not be read.
    bool HasOutlines() const { return info != nullptr; }

    // --- Metrics ---
    float Advance(char32_t codePoint, float fontSize) const;
    // The extra advance between `left` and `right` set side by side (usually negative).
    float Kerning(char32_t left, char32_t right, float fontSize) const;
    // Width of one line: the advances and kerning of its code points.
    float LineWidth(std::u32string_view line, float fontSize) const;
    // Width of the widest line of UTF-8 `text`, lines split at '\n'.
    float TextWidth(std::string_view text, float fontSize) const;
    LineMetrics Lines(float fontSize) const;

    // --- Drawing ---
    // The glyph's coverage at `fontSize`; false (and an empty bitmap) for a
    // fallback font or a glyph without outline, such as a space.
    bool RenderGlyph(char32_t codePoint, float fontSize, GlyphBitmap& out) const;

private:
    struct Info;
    Font() = default;
    float Scale(float fontSize) const;

    std::string path;
    // The font file's bytes, which stb_truetype reads in place.
    std::string data;
    std::unique_ptr<Info> info;
};

// The default label font, read once on first use.
const Font& DefaultFont();

}  // namespace engine
