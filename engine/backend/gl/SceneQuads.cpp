#include "engine/backend/gl/SceneQuads.h"

#include <cmath>

#include <string>
#include <utility>
#include <vector>

#include "engine/backend/gl/GlyphAtlas.h"
#include "engine/backend/gl/QuadBatch.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Font.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// Solid quads in the scene: a half size far beyond any corner, so no edge fades.
const Vec2 SOLID_HALF_SIZE{1e4f, 1e4f};
// The halo behind light labels: how far each copy is nudged (share of a
// capital's height), how opaque it is, and from which brightness text gets one.
constexpr float HALO_NUDGE = 0.06f;
constexpr float HALO_ALPHA = 0.45f;
constexpr float HALO_MIN_LUMA = 0.35f;
// A sprite quad's half size in the rounded-rectangle units of QuadBatch.
constexpr float SPRITE_UNITS = 64;

// Perpendicular to the line at a point and to the view: the ribbon's half width goes this way.
Vec3 RibbonSide(const Vec3& tangent, const Vec3& point, const Vec3& eye, const Vec3& previous) {
    const Vec3 side = glm::cross(tangent, eye - point);
    const float length = glm::length(side);
    return length > 1e-6f ? side / length : previous;
}

}  // namespace

// Glyphs in the label's xy plane, a capital letter characterSize tall and
// centred on the origin vertically. Seen from the side its forward axis
// points to, the text would read mirrored, so it is laid out the other way.
// Light text gets a soft dark halo first (the glyphs four times, nudged
// around), so names stay readable over the bright sea and the sky.
void DrawLabel(const LabelItem& item, const Vec3& eye, QuadBatch& quads, GlyphAtlas& atlas) {
    const TextMesh& label = *item.label;
    const Font& font = atlas.GetFont();
    const float capHeight = atlas.CapHeight();
    const float unit = label.characterSize / capHeight;
    const float flip = glm::dot(eye - item.position, item.forward) > 0 ? -1.0f : 1.0f;
    const std::u32string text = DecodeUtf8(label.text);
    const float width = font.LineWidth(text, ATLAS_EM);
    const float baseline = -capHeight * 0.5f;
    const float luma = 0.299f * label.color.r + 0.587f * label.color.g + 0.114f * label.color.b;
    const float nudge = capHeight * HALO_NUDGE;
    std::vector<std::pair<Vec2, Color>> passes;
    if (luma > HALO_MIN_LUMA) {
        const Color halo(0.05f, 0.07f, 0.12f, label.color.a * HALO_ALPHA);
        for (const Vec2& d : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) passes.push_back({d * nudge, halo});
    }
    passes.push_back({Vec2(0), label.color});
    QuadStyle style;
    style.glyph = true;
    for (const auto& [offset, color] : passes) {
        const Color colors[4] = {color, color, color, color};
        float pen = -width * label.alignment;
        for (size_t i = 0; i < text.size(); ++i) {
            const AtlasGlyph& g = atlas.Glyph(text[i]);
            if (g.visible) {
                const float left = pen + g.offset.x + offset.x, top = baseline - g.offset.y + offset.y;
                const float right = left + g.size.x, bottom = top - g.size.y;
                const Vec2 local[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
                Vec3 corners[4];
                for (int c = 0; c < 4; ++c) corners[c] = Vec3(item.model * Vec4(local[c].x * unit * flip, local[c].y * unit, 0, 1));
                const Vec2 uv[4] = {{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax};
                quads.Quad(corners, colors, uv, SOLID_HALF_SIZE, style);
            }
            pen += font.Advance(text[i], ATLAS_EM);
            if (i + 1 < text.size()) pen += font.Kerning(text[i], text[i + 1], ATLAS_EM);
        }
    }
}

// Each particle is a small square facing the camera, turned by its spin.
void DrawParticles(const ParticleSystem& system, const Viewer& viewer, QuadBatch& quads) {
    const QuadStyle style;
    for (const Particle& p : system.Particles()) {
        const float c = std::cos(p.angle * DEG_TO_RAD) * p.size;
        const float s = std::sin(p.angle * DEG_TO_RAD) * p.size;
        const Vec3 a = viewer.right * c + viewer.up * s;
        const Vec3 b = -viewer.right * s + viewer.up * c;
        const Vec3 corners[4] = {p.position - a - b, p.position - a + b, p.position + a + b, p.position + a - b};
        quads.Quad(corners, p.color, SOLID_HALF_SIZE, style);
    }
}

// A glow: a disc `size` across, brightest in the middle and fading to its rim.
void DrawSprite(const SpriteItem& item, const Viewer& viewer, QuadBatch& quads) {
    const float half = item.sprite->size * item.scale * 0.5f;
    if (half <= 0) return;
    const Vec3 a = viewer.right * half, b = viewer.up * half;
    const Vec3& p = item.position;
    const Vec3 corners[4] = {p - a - b, p - a + b, p + a + b, p + a - b};
    // A disc half the quad across, its fade reaching from a quarter to three quarters of the way out.
    QuadStyle style;
    style.inset = SPRITE_UNITS * 0.5f;
    style.radius = SPRITE_UNITS * 0.5f;
    style.softness = SPRITE_UNITS * 0.5f;
    quads.Quad(corners, item.sprite->color, Vec2(SPRITE_UNITS), style);
}

// One quad per segment; neighbouring segments share the side vector at their
// common point, so the ribbon has no gaps at its bends.
void DrawLine(const LineItem& item, const Viewer& viewer, QuadBatch& quads) {
    const LineRenderer& line = *item.line;
    const std::vector<Vec3>& local = line.Positions();
    const size_t count = local.size();
    const float half = line.widthMultiplier * 0.5f;
    if (count < 2 || half <= 0 || line.color.a <= 0.001f) return;
    std::vector<Vec3> points(count);
    for (size_t i = 0; i < count; ++i) points[i] = Vec3(item.toWorld * Vec4(local[i], 1));
    const bool loop = line.loop && count > 2;
    std::vector<Vec3> sides(count);
    Vec3 previous = viewer.up;
    for (size_t i = 0; i < count; ++i) {
        const Vec3& before = i > 0 ? points[i - 1] : (loop ? points[count - 1] : points[i]);
        const Vec3& after = i + 1 < count ? points[i + 1] : (loop ? points[0] : points[i]);
        previous = sides[i] = RibbonSide(after - before, points[i], viewer.eye, previous);
    }
    const QuadStyle style;
    const size_t segments = loop ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        const size_t j = (i + 1) % count;
        const Vec3 corners[4] = {points[i] - sides[i] * half, points[i] + sides[i] * half, points[j] + sides[j] * half,
                                 points[j] - sides[j] * half};
        quads.Quad(corners, line.color, SOLID_HALF_SIZE, style);
    }
}

}  // namespace engine
