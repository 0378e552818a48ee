/*
 * Draws one frame in layers: a clear, a sky gradient, the scene if there is a main camera, then
 * the UI over it. Work happens only in the Draw phase. The passes share one quad batch and one
 * glyph atlas, handed to them on each draw, and their order decides what covers what.
 */
#include "engine/backend/desktop/gl/Renderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/desktop/gl/GlApi.h"
#include "engine/backend/desktop/gl/GlyphAtlas.h"
#include "engine/backend/desktop/gl/QuadBatch.h"
#include "engine/backend/desktop/gl/ScenePass.h"
#include "engine/backend/desktop/gl/UiPass.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

// Without a camera the screen shows this behind the UI.
constexpr Color EMPTY_SKY{0.55f, 0.75f, 0.95f, 1};

// A sky darker and deeper at the top, paling towards the horizon colour.
void DrawSky(QuadBatch& quads, const Vec2& screen, const Color& horizon) {
    // For a horizon of (0.55, 0.75, 0.95) the top becomes about (0.30, 0.54, 1.0) and the bottom
    // about (0.71, 0.83, 0.96).
    const Color top(horizon.r * 0.55f, horizon.g * 0.72f, std::min(horizon.b * 1.05f, 1.0f), 1);
    const Color bottom(horizon.r + (1 - horizon.r) * 0.35f, horizon.g + (1 - horizon.g) * 0.3f, horizon.b + (1 - horizon.b) * 0.25f, 1);
    quads.Begin(glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f), 0);
    const Vec3 corners[4] = {{0, 0, 0}, {0, screen.y, 0}, {screen.x, screen.y, 0}, {screen.x, 0, 0}};
    const Color colors[4] = {bottom, top, top, bottom};
    const Vec2 uv[4] = {};
    quads.Quad(corners, colors, uv, screen * 0.5f, QuadStyle{});
    quads.Flush();
}

}  // namespace

struct Renderer::Parts {
    QuadBatch quads;
    GlyphAtlas atlas{DefaultFont()};
    ScenePass scene;
    UiPass ui;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

// Defaulted here because unique_ptr can only delete Parts where its definition is known.
Renderer::~Renderer() = default;

bool Renderer::Ready() const { return parts->quads.Ready(); }

void Renderer::Tick(FramePhase phase, float) {
    if (phase != FramePhase::Draw || framebuffer.x <= 0 || framebuffer.y <= 0) return;
    World* world = World::Current();
    if (!world) return;
    glViewport(0, 0, static_cast<GLsizei>(framebuffer.x), static_cast<GLsizei>(framebuffer.y));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the depth mask and the scissor rectangle, so both are reset before it.
    glDepthMask(GL_TRUE);
    glClearColor(EMPTY_SKY.r, EMPTY_SKY.g, EMPTY_SKY.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Camera* camera = Camera::Main();
    // With the depth test off nothing is written to the depth buffer either, so the sky never
    // hides the scene.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawSky(parts->quads, framebuffer, camera ? camera->background : EMPTY_SKY);
    if (camera) parts->scene.Draw(*world, *camera, parts->quads, parts->atlas);
    parts->ui.Draw(*world, framebuffer, parts->quads, parts->atlas);
}

Renderer& InstallRenderer(World& world) { return world.Own(std::make_unique<Renderer>(), {FramePhase::Draw}); }

}  // namespace engine
