#pragma once
// The WebGL 2 context on #canvas (OpenGL ES 3.0, what the desktop renderer
// in engine/backend/gl keeps to) and the renderer drawing into it.
// A lost context (the browser reclaims the GPU, a phone backgrounds the tab)
// draws nothing until the browser restores it; then the renderer is built
// again, since every GL object died with the old context, and the scene is
// drawn on the next frame.
//
//     engine::Brain(&world);                         // the camera brain first
//     auto& graphics = engine::InstallWebGraphics(world, error);
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Renderer;

class WebGraphics : public FrameSystem {
public:
    WebGraphics();
    ~WebGraphics() override;

    // False (with a reason) when no WebGL 2 context could be made or the shaders did not build.
    bool Open(std::string& error);
    void SetFramebufferSize(const Vec2& pixels) { framebuffer = pixels; }
    void Tick(FramePhase phase, float dt) override;

    // --- From the context callbacks ---
    void ContextLost();
    void ContextRestored();
    // Times the renderer was rebuilt after a restored context.
    int Restorations() const { return restorations; }

private:
    bool BuildRenderer();

    long context = 0;
    bool lost = false;
    int restorations = 0;
    Vec2 framebuffer{1, 1};
    std::unique_ptr<Renderer> renderer;
};

// Adds WebGraphics to the world, ticked at FramePhase::Draw. Check with Open().
WebGraphics& InstallWebGraphics(World& world);

}  // namespace engine
