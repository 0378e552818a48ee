#pragma once
// Glyphs of the default font in one single-channel texture, drawn on first
// use at ATLAS_EM pixels per em and scaled to whatever size a label asks for.
// Rows are packed left to right, top to bottom; a full atlas starts over
// empty (the frame then shows what it had; the next one is right again).
#include <unordered_map>

#include "engine/backend/gl/GlApi.h"
#include "engine/core/Math.h"

namespace engine {

class Font;

// Pixels per em of the glyphs in the atlas.
constexpr float ATLAS_EM = 64;

struct AtlasGlyph {
    // Texture coordinates of the bitmap's top-left and bottom-right corners.
    Vec2 uvMin{0, 0}, uvMax{0, 0};
    // At ATLAS_EM: the bitmap's size and its top-left from the pen on the baseline, y down.
    Vec2 size{0, 0};
    Vec2 offset{0, 0};
    // False for glyphs with nothing to draw (spaces).
    bool visible = false;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(const Font& font);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Font& GetFont() const { return font; }
    GLuint Texture() const { return texture; }
    // The glyph, drawn into the atlas if it is not there yet.
    const AtlasGlyph& Glyph(char32_t codePoint);
    // The height of a capital letter in atlas pixels.
    float CapHeight();

private:
    void Clear();

    const Font& font;
    GLuint texture = 0;
    std::unordered_map<char32_t, AtlasGlyph> glyphs;
    int penX = 0, penY = 0, rowHeight = 0;
};

}  // namespace engine
