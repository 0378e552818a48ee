#pragma once
// The sky behind the scene, from the camera's view directions, drawn after
// the opaque meshes into the pixels they left at the far depth (a software
// renderer then shades only the sky that shows): the horizon colour (also the scene's fog colour, so the
// far sea melts into it) deepening to the zenith colour overhead, a little
// darker again below the horizon, and the sun's disc and glow where it is.
#include "engine/backend/gl/GlApi.h"
#include "engine/core/Math.h"
#include "engine/render/Environment.h"

namespace engine {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Ready() const { return program != 0; }
    // The camera's matrices; only the view's rotation counts. `towardsSun` is a unit vector.
    void Draw(const Mat4& projection, const Mat4& view, const OutdoorLook& look, const Vec3& towardsSun);

private:
    GLuint program = 0;
    GLint inverseLocation = -1, horizonLocation = -1, zenithLocation = -1;
    GLint sunDirectionLocation = -1, sunColorLocation = -1, sunGlowLocation = -1;
    GLuint vao = 0;
};

}  // namespace engine
