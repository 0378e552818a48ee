#include "engine/backend/gl/Renderer.h"

#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/GlyphAtlas.h"
#include "engine/backend/gl/PostPass.h"
#include "engine/backend/gl/QuadBatch.h"
#include "engine/backend/gl/ScenePass.h"
#include "engine/backend/gl/SkyPass.h"
#include "engine/backend/gl/SoftwareRenderer.h"
#include "engine/backend/gl/UiPass.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Font.h"

namespace engine {

namespace {

// Without a camera the screen shows this behind the UI.
constexpr Color EMPTY_SKY{0.55f, 0.75f, 0.95f, 1};

}  // namespace

struct Renderer::Parts {
    QuadBatch quads;
    GlyphAtlas atlas{DefaultFont()};
    SkyPass sky;
    ScenePass scene{!CurrentRendererRunsOnCpu()};
    PostPass post;
    UiPass ui;
};

Renderer::Renderer() : parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() = default;

bool Renderer::Ready() const { return parts->quads.Ready() && parts->sky.Ready(); }

void Renderer::Tick(FramePhase phase, float dt) {
    if (phase != FramePhase::Draw || framebuffer.x <= 0 || framebuffer.y <= 0) return;
    World* world = World::Current();
    if (!world) return;
    const Camera* camera = Camera::Main();
    // The shadow map is drawn first, into its own target.
    clock += dt;
    if (camera) parts->scene.Prepare(*world, *camera, clock);
    const float weight = camera ? PostProcessWeight(*world) : 0.0f;
    const bool graded = weight > 0.001f && parts->post.BeginScene(framebuffer);
    if (!graded) glViewport(0, 0, static_cast<GLsizei>(framebuffer.x), static_cast<GLsizei>(framebuffer.y));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glClearColor(EMPTY_SKY.r, EMPTY_SKY.g, EMPTY_SKY.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (camera) {
        // The sky goes behind the opaque meshes, and under what blends over both.
        parts->scene.DrawOpaque(*camera);
        parts->sky.Draw(camera->ProjectionMatrix(), camera->ViewMatrix(), parts->scene.Look(), parts->scene.SunDirection());
        parts->scene.DrawBlended(*camera, parts->quads, parts->atlas);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (graded) parts->post.Finish(weight);
    // The scene goes to the GL now: a software rasteriser shades it on its
    // own threads while the UI is gathered, rather than after it.
    glFlush();
    parts->ui.Draw(*world, framebuffer, parts->quads, parts->atlas);
}

Renderer& InstallRenderer(World& world) { return world.Own(std::make_unique<Renderer>(), {FramePhase::Draw}); }

}  // namespace engine
