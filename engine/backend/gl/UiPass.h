#pragma once
// Draws the UI canvases over the scene: canvases in their draw order, each
// depth first in hierarchy order (an object's graphics, then its children),
// the same order the pointer's hit test walks backwards. Images are filled
// rectangles (the "RoundedRect" sprite and other sprites with rounded
// corners and a soft shadow), labels use the glyph atlas, alpha groups
// multiply down the tree and clipping scroll views cut their content with the
// scissor.
#include "engine/core/Math.h"

namespace engine {

class GlyphAtlas;
class QuadBatch;
class World;

class UiPass {
public:
    // `screen` is the framebuffer's size in pixels.
    void Draw(World& world, const Vec2& screen, QuadBatch& quads, GlyphAtlas& atlas);
};

}  // namespace engine
