#pragma once
// The desktop renderer: OpenGL 3.3 core, with shaders and calls that OpenGL
// ES 3.0 also takes. Ticked at FramePhase::Draw, after the camera brain has
// placed the main camera, it clears to a sky gradient, draws the scene
// through Camera::Main() and the UI canvases on top.
//
//     engine::Brain(&world);   // the brain first, so it ticks before drawing
//     engine::InstallRenderer(world);
//
// Needs the window's GL context current while the world lives. The GL
// headers stay inside the .cpp files: nothing that includes this one sees them.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Renderer : public FrameSystem {
public:
    Renderer();
    ~Renderer() override;

    // False when the shaders did not build (logged); nothing is drawn then.
    bool Ready() const;
    // The framebuffer to draw into, in pixels.
    void SetFramebufferSize(const Vec2& pixels) { framebuffer = pixels; }
    void Tick(FramePhase phase, float dt) override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    Vec2 framebuffer{540, 960};
    // Seconds drawn so far, for what moves on its own (the sea).
    float clock = 0;
};

// Adds a renderer the world owns, ticked at FramePhase::Draw.
Renderer& InstallRenderer(World& world);

}  // namespace engine
