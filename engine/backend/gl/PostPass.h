#pragma once
// The post-processing pass: while a PostProcessVolume is on, the sky and the
// scene are drawn into an offscreen target, then copied to the screen with a
// colour grade (a little more contrast and saturation, warmer lights, cooler
// shadows) and a vignette, blended in by the volume's weight. The UI is drawn
// afterwards, straight onto the screen, so it is never graded.
#include "engine/backend/gl/GlApi.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// The strongest weight of the enabled volumes on active objects; 0 without any.
float PostProcessWeight(World& world);

class PostPass {
public:
    PostPass();
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;

    // Binds the offscreen target, sized to `pixels` (made or remade as needed);
    // false when it cannot be made (the scene then goes straight to the screen).
    bool BeginScene(const Vec2& pixels);
    // Binds the screen again and draws the graded scene over all of it.
    void Finish(float weight);

private:
    bool Build();
    void Release();

    GLuint program = 0;
    GLint sceneLocation = -1, weightLocation = -1;
    GLuint vao = 0;
    GLuint framebuffer = 0, colorTexture = 0, depthBuffer = 0;
    int width = 0, height = 0;
    bool broken = false;
};

}  // namespace engine
