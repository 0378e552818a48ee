#pragma once
// Coloured and textured quads in one vertex stream: the UI's rounded
// rectangles and shadows, text glyphs on the canvas and in the scene,
// particles, sprites and line ribbons. Quads queue until Flush(), which the owner calls before
// changing the matrix, the scissor or the depth state; a glyph after a shape
// (or a shape after a glyph) flushes too, as each kind has a program of its own.
#include <vector>

#include "engine/backend/gl/GlApi.h"
#include "engine/core/Math.h"

namespace engine {

// How one quad is shaded.
struct QuadStyle {
    // Corner radius in pixels; 0 for square corners.
    float radius = 0;
    // Width of the edge's fade in pixels: 1 antialiases, more makes a soft shadow.
    float softness = 1;
    // True: the colour's alpha is multiplied by the glyph atlas's coverage.
    bool glyph = false;
    // Pixels between the quad's edge and the shape's: room for a shadow's fade.
    float inset = 0;
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool Ready() const { return programs[0].id != 0 && programs[1].id != 0; }
    // Flushes, then draws what follows through `matrix` (to clip space).
    void Begin(const Mat4& matrix, GLuint atlasTexture);
    // Corners in order: lower-left, upper-left, upper-right, lower-right.
    // `halfSize` is the rectangle's half size in pixels (for the rounded
    // corners); uv for glyphs, one corner each, in the same order.
    void Quad(const Vec3 corners[4], const Color colors[4], const Vec2 uv[4], const Vec2& halfSize, const QuadStyle& style);
    // One colour, no texture.
    void Quad(const Vec3 corners[4], const Color& color, const Vec2& halfSize, const QuadStyle& style);
    void Flush();

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        // Position from the rectangle's centre and its half size, both in pixels.
        float shape[4];
        // Corner radius, edge softness, inset (QuadStyle).
        float style[3];
    };

    struct Program {
        GLuint id = 0;
        GLint matrix = -1, atlas = -1;
    };
    static Program BuildQuadProgram(bool glyphs);

    // Shapes, then glyphs.
    Program programs[2];
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint atlas = 0;
    Mat4 matrix{1};
    // What the queued quads are: glyphs or shapes.
    bool glyphs = false;
    std::vector<Vertex> vertices;
};

}  // namespace engine
