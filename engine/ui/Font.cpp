/*
 * Measures text and renders glyphs from a TrueType file through stb_truetype. Load reads the file
 * into data and parses it into info; the other methods then scale the font's own units to the
 * requested size. If either step fails, info stays null, which switches measuring to fixed
 * proportions of the font size and makes glyph rendering return false. Widths build up from
 * Advance and Kerning through LineWidth to TextWidth.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/core/Utf8.h"

// stb_truetype compiles here, file-local: its functions are static to this
// file, so no other copy of stb (Debian's libstb, another module's) can clash.
// Its code is not ours to keep warning-free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

// Line metrics of the fallback font, in em.
constexpr float FALLBACK_ASCENT = 0.8f;
constexpr float FALLBACK_DESCENT = -0.2f;

// In one read, not byte by byte: the font is read while the scene loads.
bool ReadBytes(const std::string& path, std::string& out) {
    std::string error;
    return ReadTextFile(path, out, error) == TextFileStatus::Read && !out.empty();
}

}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
};

// Defaulted at a point where Info is complete, which a unique_ptr needs in order to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::shared_ptr<Font> font(new Font());
    font->path = path;
    if (!ReadBytes(path, font->data)) {
        Log("font: cannot read " + path + "; labels measure " + FormatFloat(FALLBACK_ADVANCE) + " em per character");
        font->data.clear();
        return font;
    }
    auto info = std::make_unique<Info>();
    // stb_truetype keeps a pointer to these bytes rather than a copy, so data must stay unchanged
    // for as long as info is in use.
    const auto* bytes = reinterpret_cast<const unsigned char*>(font->data.data());
    const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    if (offset < 0 || !stbtt_InitFont(&info->font, bytes, offset)) {
        Log("font: " + path + " is not a TrueType font; labels measure " + FormatFloat(FALLBACK_ADVANCE) +
            " em per character");
        font->data.clear();
        return font;
    }
    // Set only after a successful parse, so a non-null info means the font can be queried.
    font->info = std::move(info);
    return font;
}

// Uses info without a test, so callers must handle the null case first.
float Font::Scale(float fontSize) const { return stbtt_ScaleForMappingEmToPixels(&info->font, fontSize); }

float Font::Advance(char32_t codePoint, float fontSize) const {
    if (!info) return FALLBACK_ADVANCE * fontSize;
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(&info->font, static_cast<int>(codePoint), &advance, &bearing);
    // Advances come in font units: 1024 units in a font with 2048 per em, at size 32, give 16.
    return static_cast<float>(advance) * Scale(fontSize);
}

float Font::Kerning(char32_t left, char32_t right, float fontSize) const {
    if (!info) return 0;
    const int kern = stbtt_GetCodepointKernAdvance(&info->font, static_cast<int>(left), static_cast<int>(right));
    return static_cast<float>(kern) * Scale(fontSize);
}

float Font::LineWidth(std::u32string_view line, float fontSize) const {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        width += Advance(line[i], fontSize);
        if (i + 1 < line.size()) width += Kerning(line[i], line[i + 1], fontSize);
    }
    return width;
}

float Font::TextWidth(std::string_view text, float fontSize) const {
    const std::u32string codePoints = DecodeUtf8(text);
    const std::u32string_view all(codePoints);
    float widest = 0;
    size_t start = 0;
    // The bound includes the end itself, so a trailing newline yields one last empty line: "ab\n"
    // measures 0 to 2, then an empty range at 3, and start = 4 ends the loop.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string_view::npos) end = all.size();
        widest = std::max(widest, LineWidth(all.substr(start, end - start), fontSize));
        start = end + 1;
    }
    return widest;
}

LineMetrics Font::Lines(float fontSize) const {
    if (!info) return LineMetrics{FALLBACK_ASCENT * fontSize, FALLBACK_DESCENT * fontSize, 0};
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &gap);
    const float scale = Scale(fontSize);
    return LineMetrics{ascent * scale, descent * scale, gap * scale};
}

bool Font::RenderGlyph(char32_t codePoint, float fontSize, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (!info) return false;
    const float scale = Scale(fontSize);
    unsigned char* pixels = stbtt_GetCodepointBitmap(&info->font, scale, scale, static_cast<int>(codePoint), &out.width,
                                                     &out.height, &out.xOffset, &out.yOffset);
    // A glyph without an outline, such as a space, gives no bitmap; out is reset because stb may
    // already have written to its fields.
    if (!pixels) {
        out = GlyphBitmap{};
        return false;
    }
    // One byte of coverage per pixel, copied so that stb's buffer can be freed right after.
    out.pixels.assign(pixels, pixels + static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    stbtt_FreeBitmap(pixels, nullptr);
    return !out.pixels.empty();
}

const Font& DefaultFont() {
    // Loaded on the first call and shared from then on; a failed load is kept too, as the fallback
    // font, and is not tried again.
    static const std::shared_ptr<Font> font = Font::Load(DEFAULT_FONT_PATH);
    return *font;
}

}  // namespace engine
