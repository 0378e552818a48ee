/*
 * Walks each canvas's object tree and turns images and labels into quads for a shared batch.
 * Corners start in an object's local rect, pass through its canvas transform and the canvas scale,
 * and reach the batch as framebuffer pixels with y up. Alpha and clip are handed down the
 * recursion by value, so a change made for one subtree never leaks into its siblings. The scissor,
 * however, is global GL state, so the batch is flushed before each change to it.
 */
#include "engine/backend/gl/UiPass.h"

#include <algorithm>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/GlyphAtlas.h"
#include "engine/backend/gl/QuadBatch.h"
#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace engine {

namespace {

// At or below this a graphic is skipped, and an object is skipped together with its children.
constexpr float INVISIBLE_ALPHA = 0.001f;
// Rounded corners in canvas units: a quarter of the short side, at most this.
constexpr float MAX_CORNER_RADIUS = 36;
// The drop shadow under rounded panels and keys, in canvas units.
constexpr float SHADOW_DROP = 7;
constexpr float SHADOW_SOFTNESS = 14;
// Multiplied by the square of the panel's alpha: at half alpha the shadow gets 0.22 * 0.25 =
// 0.055.
constexpr float SHADOW_ALPHA = 0.22f;
// Images at least this share of the canvas on both axes count as full-screen backdrops.
constexpr float FULL_SCREEN_SHARE = 0.95f;

// A scissor rectangle in framebuffer pixels.
struct Clip {
    Vec2 min{0, 0};
    Vec2 max{0, 0};
    // While false, the corners are ignored, so a default Clip means unclipped.
    bool on = false;
};

// Built anew for each canvas, because the scale differs between canvases while the batch and atlas
// are shared.
struct Context {
    QuadBatch& quads;
    GlyphAtlas& atlas;
    // Screen pixels per canvas unit of the canvas being drawn.
    float scale = 1;
};

Vec3 ToPixels(const Context& c, const Affine2& toCanvas, const Vec2& p) {
    const Vec2 canvas = toCanvas.Apply(p) * c.scale;
    return Vec3(canvas, 0);
}

void DrawImage(Context& c, const UIImage& image, const UISpace& space, float alpha) {
    Color color = image.color;
    color.a *= alpha;
    if (color.a <= INVISIBLE_ALPHA || space.rect.size.x <= 0 || space.rect.size.y <= 0) return;
    const RectF& r = space.rect;
    // The lengths of the transform's axes give pixels per local unit whatever the rotation, so
    // radius and half size stay right on a turned image.
    const Vec2 axisScale(glm::length(space.toCanvas.x) * c.scale, glm::length(space.toCanvas.y) * c.scale);
    const Vec2 halfSize = r.size * 0.5f * axisScale;
    QuadStyle style;
    // A backdrop over the whole screen keeps square corners and casts nothing.
    const Vec2 canvasSize = space.canvas ? space.canvas->Size() : Vec2(0);
    // Without a canvas the size is 0, so this test passes and the image is drawn square with no
    // shadow.
    const bool fullScreen = r.size.x * axisScale.x >= canvasSize.x * c.scale * FULL_SCREEN_SHARE &&
                            r.size.y * axisScale.y >= canvasSize.y * c.scale * FULL_SCREEN_SHARE;
    // "Circle" is a round dot (touch feedback), flat, with no shadow.
    if (image.sprite == "Circle") {
        // Half the short side: a 40 x 40 image at 2 pixels per unit gets a radius of 40 pixels,
        // which is its half size.
        style.radius = std::min(r.size.x, r.size.y) * 0.5f * std::min(axisScale.x, axisScale.y);
    } else if (!image.sprite.empty() && !fullScreen) {
        // A 200 x 80 panel gets 80 * 0.25 = 20 units; a 400 x 300 one would get 75 and is held to
        // 36. The smaller axis scale turns that into pixels.
        style.radius = std::min(std::min(r.size.x, r.size.y) * 0.25f, MAX_CORNER_RADIUS) * std::min(axisScale.x, axisScale.y);
        // The shadow's quad reaches past the panel so that its fade has room.
        const float grow = SHADOW_SOFTNESS;
        const Vec2 drop(0, -SHADOW_DROP);
        const Vec2 local[4] = {{r.min.x - grow, r.min.y - grow}, {r.min.x - grow, r.Max().y + grow}, {r.Max().x + grow, r.Max().y + grow}, {r.Max().x + grow, r.min.y - grow}};
        Vec3 corners[4];
        // The drop is added after the transform, so the shadow falls straight down the screen even
        // under a turned panel.
        for (int i = 0; i < 4; ++i) corners[i] = ToPixels(c, space.toCanvas, local[i]) + Vec3(drop * c.scale, 0);
        QuadStyle shadow;
        shadow.softness = SHADOW_SOFTNESS * c.scale;
        shadow.radius = style.radius + shadow.softness * 0.5f;
        shadow.inset = grow * c.scale;
        // Faint panels cast fainter shadows, so fading panels lose theirs first.
        c.quads.Quad(corners, Color(0.05f, 0.08f, 0.2f, SHADOW_ALPHA * color.a * color.a), halfSize + Vec2(shadow.inset), shadow);
    }
    const Vec2 local[4] = {r.min, {r.min.x, r.Max().y}, r.Max(), {r.Max().x, r.min.y}};
    Vec3 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = ToPixels(c, space.toCanvas, local[i]);
    // Queued after the shadow so that the panel blends over it.
    c.quads.Quad(corners, color, halfSize, style);
}

void DrawText(Context& c, const UIText& label, const UISpace& space, float alpha) {
    Color color = label.color;
    color.a *= alpha;
    if (color.a <= INVISIBLE_ALPHA || label.text.empty()) return;
    const Font& font = c.atlas.GetFont();
    const TextLayout layout = LayOutText(label, font, space.rect);
    const float size = layout.fontSize;
    // Glyph metrics are stored for an em of ATLAS_EM, so this ratio brings them to the label's
    // font size.
    const float unit = size / ATLAS_EM;
    const Color colors[4] = {color, color, color, color};
    QuadStyle style;
    style.glyph = true;
    for (const TextLine& line : layout.lines) {
        const std::u32string& row = line.text;
        float pen = line.left;
        for (size_t i = 0; i < row.size(); ++i) {
            const AtlasGlyph& g = c.atlas.Glyph(row[i]);
            if (g.visible) {
                // Glyph offsets grow downwards from the baseline while the canvas's y grows
                // upwards, hence the subtraction.
                const float left = pen + g.offset.x * unit, top = line.baseline - g.offset.y * unit;
                const float right = left + g.size.x * unit, bottom = top - g.size.y * unit;
                const Vec2 local[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
                Vec3 corners[4];
                for (int k = 0; k < 4; ++k) corners[k] = ToPixels(c, space.toCanvas, local[k]);
                // Same corner order as the positions: bottom left, top left, top right, bottom
                // right. The atlas's v runs downwards, so the bottom corners take uvMax.y.
                const Vec2 uv[4] = {{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax};
                c.quads.Quad(corners, colors, uv, Vec2(1e4f), style);
            }
            // Runs for invisible glyphs too, so that spaces still move the pen.
            pen += font.Advance(row[i], size);
            if (i + 1 < row.size()) pen += font.Kerning(row[i], row[i + 1], size);
        }
    }
}

void ApplyClip(Context& c, const Clip& clip, const Vec2& screen) {
    // Quads already queued belong to the old scissor and must be drawn before it changes.
    c.quads.Flush();
    if (!clip.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounded outwards to keep partly covered pixels: 10.4 to 20.2 becomes 10 to 21. Keeping hi at
    // or above lo avoids a negative size, which glScissor rejects; a clip wholly off screen ends
    // up with zero area.
    const Vec2 lo = glm::clamp(glm::floor(clip.min), Vec2(0), screen);
    const Vec2 hi = glm::clamp(glm::ceil(clip.max), lo, screen);
    glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y), static_cast<GLsizei>(hi.x - lo.x), static_cast<GLsizei>(hi.y - lo.y));
}

void DrawObject(Context& c, SceneObject& object, const UISpace& space, float alpha, const Clip& clip, const Vec2& screen) {
    // With 0.5 coming in, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
    for (AlphaGroup* group : object.GetComponents<AlphaGroup>()) {
        if (group->Enabled()) alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    if (alpha <= INVISIBLE_ALPHA) return;
    bool clips = false;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        // Graphics are drawn in component order under the inherited clip; a scroll view on the
        // same object only narrows the clip for the children.
        if (auto* image = dynamic_cast<UIImage*>(component.get())) DrawImage(c, *image, space, alpha);
        else if (auto* text = dynamic_cast<UIText*>(component.get())) DrawText(c, *text, space, alpha);
        else if (auto* view = dynamic_cast<ScrollView*>(component.get())) clips = clips || view->clipContent;
    }
    Clip inner = clip;
    if (clips) {
        // The viewport's bounds on screen; a turned viewport clips to its bounding box.
        const RectF& r = space.rect;
        const Vec2 local[4] = {r.min, {r.min.x, r.Max().y}, r.Max(), {r.Max().x, r.min.y}};
        Vec2 lo(1e9f), hi(-1e9f);
        for (const Vec2& p : local) {
            const Vec2 s(ToPixels(c, space.toCanvas, p));
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        // Nested viewports intersect. If they don't overlap, say 0 to 100 and 150 to 200, hi is
        // raised to lo and the clip is empty rather than inverted.
        if (clip.on) {
            lo = glm::max(lo, clip.min);
            hi = glm::max(glm::min(hi, clip.max), lo);
        }
        inner = Clip{lo, hi, true};
        ApplyClip(c, inner, screen);
    }
    for (Transform* child : object.transform.Children()) {
        SceneObject& next = child->Object();
        if (next.ActiveSelf()) DrawObject(c, next, ChildUISpace(space, next), alpha, inner, screen);
    }
    // Puts the caller's clip back for the siblings that follow, or turns the scissor off if there
    // was none.
    if (clips) ApplyClip(c, clip, screen);
}

}  // namespace

void UiPass::Draw(World& world, const Vec2& screen, QuadBatch& quads, GlyphAtlas& atlas) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel with the origin at the lower left, the same origin glScissor uses, so
    // clips need no flip.
    quads.Begin(glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f), atlas.Texture());
    for (Canvas* canvas : CanvasesInDrawOrder(world)) {
        Context c{quads, atlas, canvas->ScaleFactor()};
        UISpace space;
        space.rect = canvas->LocalRect();
        space.toCanvas = canvas->LocalToCanvas();
        space.canvas = canvas;
        // Groups above the canvas object fade it too.
        const Transform* parent = canvas->GetTransform().Parent();
        // Starts from the parent because DrawObject applies the canvas object's own groups;
        // including them here would count them twice.
        const float alpha = parent ? EffectiveAlpha(parent->Object()) : 1.0f;
        DrawObject(c, canvas->GameObject(), space, alpha, Clip{}, screen);
    }
    quads.Flush();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
