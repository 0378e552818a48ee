/*
 * Packs glyph bitmaps into one texture and remembers where each landed. Glyph answers from the map
 * or renders, places and uploads the bitmap at the pen, which moves right along a row and then
 * down. Clear resets texture, map and pen together, since each describes the others.
 */
#include "engine/backend/gl/GlyphAtlas.h"

#include <vector>

#include "engine/backend/gl/Shader.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr int ATLAS_SIZE = 1024;
// Empty pixels around each glyph so linear filtering never bleeds a neighbour in.
constexpr int PADDING = 2;

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font) : font(font) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetClampedSampling(GL_LINEAR);
    Clear();
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture); }

void GlyphAtlas::Clear() {
    const std::vector<unsigned char> zeros(static_cast<size_t>(ATLAS_SIZE) * ATLAS_SIZE, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are single bytes without padding, while GL assumes four-byte row alignment by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, ATLAS_SIZE, ATLAS_SIZE, 0, GL_RED, GL_UNSIGNED_BYTE, zeros.data());
    glyphs.clear();
    penX = penY = rowHeight = 0;
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codePoint) {
    if (auto found = glyphs.find(codePoint); found != glyphs.end()) return found->second;
    GlyphBitmap bitmap;
    AtlasGlyph glyph;
    if (font.RenderGlyph(codePoint, ATLAS_EM, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
        // With the pen at 1000, a glyph 30 wide needs 1032 of 1024 pixels, so it starts a new row
        // below the tallest glyph of this one.
        if (penX + bitmap.width + PADDING > ATLAS_SIZE) {
            penX = 0;
            penY += rowHeight + PADDING;
            rowHeight = 0;
        }
        // Clear also moves the pen to the top-left corner, where this glyph then goes. References
        // and texture coordinates handed out earlier no longer hold.
        if (penY + bitmap.height + PADDING > ATLAS_SIZE) Clear();
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, penX, penY, bitmap.width, bitmap.height, GL_RED, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        const float inv = 1.0f / ATLAS_SIZE;
        glyph.uvMin = Vec2(static_cast<float>(penX) * inv, static_cast<float>(penY) * inv);
        glyph.uvMax = Vec2(static_cast<float>(penX + bitmap.width) * inv, static_cast<float>(penY + bitmap.height) * inv);
        glyph.size = Vec2(static_cast<float>(bitmap.width), static_cast<float>(bitmap.height));
        glyph.offset = Vec2(static_cast<float>(bitmap.xOffset), static_cast<float>(bitmap.yOffset));
        glyph.visible = true;
        penX += bitmap.width + PADDING;
        if (bitmap.height > rowHeight) rowHeight = bitmap.height;
    }
    // Glyphs without a bitmap are stored too, as invisible, so the font is not asked again.
    return glyphs[codePoint] = glyph;
}

float GlyphAtlas::CapHeight() {
    const AtlasGlyph& h = Glyph(U'H');
    return h.visible ? h.size.y : ATLAS_EM * 0.73f;
}

}  // namespace engine
