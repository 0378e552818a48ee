#pragma once
// The sky behind the scene, drawn over the whole screen from the camera's
// view directions: the horizon colour (the camera's background, paled, which
// is also the scene's fog colour, so the far sea melts into it), deepening to
// a darker blue overhead, and a little darker again below the horizon.
#include "engine/backend/desktop/gl/GlApi.h"
#include "engine/core/Math.h"

namespace engine {

// The colour at the horizon for a camera background: what fog fades into.
Color HorizonColor(const Color& background);

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Ready() const { return program != 0; }
    // The camera's matrices; only the view's rotation counts.
    void Draw(const Mat4& projection, const Mat4& view, const Color& background);

private:
    GLuint program = 0;
    GLint inverseLocation = -1, horizonLocation = -1, zenithLocation = -1;
    GLuint vao = 0;
};

}  // namespace engine
