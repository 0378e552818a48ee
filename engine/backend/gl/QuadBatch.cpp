/*
 * Turns quads into triangles in a CPU-side list and sends each run of one kind to the GL as a
 * single draw. Quad() only appends, unless the kind changes; Flush() uploads the list, draws it
 * with that kind's program and empties it. The matrix and atlas given to Begin() are read at flush
 * time, so they apply to whatever is still queued. Blending, depth and scissor stay as the caller
 * set them. Quads still queued at destruction are dropped undrawn.
 */
#include "engine/backend/gl/QuadBatch.h"

#include <cstddef>

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/gl/Shader.h"

namespace engine {

namespace {

// Locations 0 to 4 are the indices the constructor gives its attribute pointers, so both must
// change together.
const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec3 aStyle;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec3 vStyle;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The rounded rectangle's signed distance (negative inside) gives the
// coverage of its edge; a glyph's coverage comes from the atlas. Compiled
// twice, for glyphs and for shapes: a software renderer runs both sides of
// every branch, and the atlas read alone is a tenth of a frame of UI.
const char* FRAGMENT = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec3 vStyle;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float coverage;
#ifdef GLYPHS
    coverage = texture(uAtlas, vUv).r;
#else
    {
        vec2 halfSize = max(vShape.zw - vec2(vStyle.z), vec2(0.0));
        float radius = min(vStyle.x, min(halfSize.x, halfSize.y));
        vec2 q = abs(vShape.xy) - halfSize + vec2(radius);
        float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - radius;
        coverage = clamp(0.5 - d / max(vStyle.y, 0.001), 0.0, 1.0);
    }
#endif
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";
}  // namespace

QuadBatch::Program QuadBatch::BuildQuadProgram(bool glyphs) {
    Program p;
    p.id = BuildProgram(glyphs ? "glyph quads" : "quads", VERTEX, std::string(glyphs ? "#define GLYPHS\n" : "") + FRAGMENT);
    if (!p.id) return p;
    p.matrix = glGetUniformLocation(p.id, "uMatrix");
    // The shape program never samples uAtlas, so this may be -1 there; glUniform1i ignores that
    // location.
    p.atlas = glGetUniformLocation(p.id, "uAtlas");
    return p;
}

QuadBatch::QuadBatch() {
    programs[0] = BuildQuadProgram(false);
    programs[1] = BuildQuadProgram(true);
    // If either program failed, vao and vbo stay 0 and Flush() discards what is queued.
    if (!Ready()) return;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    const auto attribute = [&](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        // The vertex array records the buffer bound at this moment, so vbo must be bound before;
        // `offset` is in bytes within one Vertex.
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 4, offsetof(Vertex, shape));
    attribute(4, 3, offsetof(Vertex, style));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    if (vbo) glDeleteBuffers(1, &vbo);
    if (vao) glDeleteVertexArrays(1, &vao);
    for (const Program& p : programs) {
        if (p.id) glDeleteProgram(p.id);
    }
}

void QuadBatch::Begin(const Mat4& m, GLuint atlasTexture) {
    Flush();
    matrix = m;
    atlas = atlasTexture;
}

void QuadBatch::Quad(const Vec3 corners[4], const Color colors[4], const Vec2 uv[4], const Vec2& halfSize, const QuadStyle& style) {
    // Each corner's place relative to the centre, in pixels: the corners sit at ±halfSize.
    static const Vec2 SIGNS[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // The flush must come before `glyphs` changes, since it picks the program for the quads
    // already queued.
    if (style.glyph != glyphs) {
        Flush();
        glyphs = style.glyph;
    }
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Interpolating the signed half sizes gives each fragment its place from the centre. With
        // half size 50x20, no radius or inset and softness 1, x = 50 has distance 0 and coverage
        // 0.5, while x = 49.5 is already fully covered.
        v[i] = Vertex{{corners[i].x, corners[i].y, corners[i].z},
                      {uv[i].x, uv[i].y},
                      {colors[i].r, colors[i].g, colors[i].b, colors[i].a},
                      {SIGNS[i].x * halfSize.x, SIGNS[i].y * halfSize.y, halfSize.x, halfSize.y},
                      {style.radius, style.softness, style.inset}};
    }
    // Two triangles share the lower-left to upper-right diagonal. Both run clockwise, a back face
    // by GL's default, so culling has to be off.
    vertices.insert(vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void QuadBatch::Quad(const Vec3 corners[4], const Color& color, const Vec2& halfSize, const QuadStyle& style) {
    const Color colors[4] = {color, color, color, color};
    const Vec2 uv[4] = {};
    Quad(corners, colors, uv, halfSize, style);
}

void QuadBatch::Flush() {
    if (vertices.empty() || !Ready()) {
        // Clearing here too keeps the list from growing when the programs did not build.
        vertices.clear();
        return;
    }
    const Program& p = programs[glyphs ? 1 : 0];
    glUseProgram(p.id);
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, glm::value_ptr(matrix));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glUniform1i(p.atlas, 0);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // Respecifying the whole store lets the driver hand out fresh memory instead of waiting for an
    // earlier draw. At 16 floats a vertex, 100 quads are 600 vertices, or 38400 bytes.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace engine
