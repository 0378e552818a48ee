#pragma once
// The scene's flat things, all drawn as quads through QuadBatch after the
// opaque meshes: TextMesh labels (glyphs in the label's plane, flipped to
// read right from either side), particles and sprites (squares and soft
// discs facing the camera) and LineRenderer ribbons (through their points,
// turned towards the camera along the way).
#include "engine/core/Math.h"

namespace engine {

class GlyphAtlas;
class LineRenderer;
class ParticleSystem;
class QuadBatch;
class SpriteRenderer;
class TextMesh;

struct LabelItem {
    const TextMesh* label;
    Mat4 model;
    Vec3 forward;
    Vec3 position;
};

struct LineItem {
    const LineRenderer* line;
    // The line's points to the world: its object's matrix, or identity for world-space points.
    Mat4 toWorld;
};

struct SpriteItem {
    const SpriteRenderer* sprite;
    Vec3 position;
    float scale;
};

// The camera's place and axes, which the facing quads turn to.
struct Viewer {
    Vec3 eye;
    Vec3 right;
    Vec3 up;
};

void DrawLabel(const LabelItem& item, const Vec3& eye, QuadBatch& quads, GlyphAtlas& atlas);
void DrawParticles(const ParticleSystem& system, const Viewer& viewer, QuadBatch& quads);
void DrawSprite(const SpriteItem& item, const Viewer& viewer, QuadBatch& quads);
void DrawLine(const LineItem& item, const Viewer& viewer, QuadBatch& quads);

}  // namespace engine
