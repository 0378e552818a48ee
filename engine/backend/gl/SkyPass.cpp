/*
 * The constructor builds the program, looks up its uniforms and makes an empty vertex array; Draw
 * then covers the screen with one triangle and colours each pixel by its view direction alone. If
 * the build failed, Draw returns without touching any GL state. Otherwise it leaves the depth test
 * on and blending off, with depth writes on and the comparison at GL_LESS.
 */
#include "engine/backend/gl/SkyPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/gl/Shader.h"

namespace engine {

namespace {

// One triangle over the screen; each pixel's view direction comes from the
// inverse of the camera's rotation and projection.
const char* VERTEX = R"(
uniform mat4 uInverse;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverse * vec4(corner, 1.0, 1.0);
    vDirection = far.xyz / far.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Directions are unit vectors, so `up` is the sine of the elevation: the zenith colour is reached
// at 0.55, about 33 degrees up. `towards` is the cosine of the angle to the sun: the disc is full
// within about 1.6 degrees (0.9996) and gone by about 2.1 (0.9993), leaving the two powers as
// glow.
const char* FRAGMENT = R"(
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunGlow;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vDirection);
    float up = direction.y;
    vec3 above = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
    vec3 below = uHorizon * mix(1.0, 0.9, smoothstep(0.0, -0.4, up));
    vec3 rgb = up >= 0.0 ? above : below;
    // A bright disc with a wide soft glow round it, only above the horizon.
    float towards = max(dot(direction, uSunDirection), 0.0);
    float sun = smoothstep(0.9993, 0.9996, towards) + pow(towards, 48.0) * 0.35 + pow(towards, 6.0) * 0.12;
    rgb += uSunColor * sun * uSunGlow * smoothstep(-0.02, 0.02, up);
    fragColor = vec4(rgb, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() {
    program = BuildProgram("sky", VERTEX, FRAGMENT);
    if (!program) return;
    inverseLocation = glGetUniformLocation(program, "uInverse");
    horizonLocation = glGetUniformLocation(program, "uHorizon");
    zenithLocation = glGetUniformLocation(program, "uZenith");
    sunDirectionLocation = glGetUniformLocation(program, "uSunDirection");
    sunColorLocation = glGetUniformLocation(program, "uSunColor");
    sunGlowLocation = glGetUniformLocation(program, "uSunGlow");
    glGenVertexArrays(1, &vao);
}

SkyPass::~SkyPass() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (program) glDeleteProgram(program);
}

void SkyPass::Draw(const Mat4& projection, const Mat4& view, const OutdoorLook& look, const Vec3& towardsSun) {
    if (!program) return;
    // Directions only: the camera's place does not move the sky.
    Mat4 rotation = view;
    // Column 3 holds the view's translation. With the eye at the origin, a far-plane point taken
    // back through the inverse is itself the view direction.
    rotation[3] = Vec4(0, 0, 0, 1);
    const Mat4 inverse = glm::inverse(projection * rotation);
    const Color& horizon = look.horizon;
    const Color& zenith = look.zenith;
    // The sun's disc is much brighter than the light it sheds.
    const Color disc(std::min(look.sun.r * 1.8f, 1.0f), std::min(look.sun.g * 1.8f, 1.0f), std::min(look.sun.b * 1.8f, 1.0f), 1);
    // At the far plane, so only pixels nothing opaque covers pass the depth test.
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth is exactly 1, the same as a depth buffer cleared to 1, so GL_LESS would
    // reject the whole sky.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniformMatrix4fv(inverseLocation, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(horizonLocation, horizon.r, horizon.g, horizon.b);
    glUniform3f(zenithLocation, zenith.r, zenith.g, zenith.b);
    glUniform3f(sunDirectionLocation, towardsSun.x, towardsSun.y, towardsSun.z);
    glUniform3f(sunColorLocation, disc.r, disc.g, disc.b);
    glUniform1f(sunGlowLocation, look.sunGlow);
    glBindVertexArray(vao);
    // No buffers are read: vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3),
    // which enclose the screen. A core profile still needs a vertex array bound to draw.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    // Later meshes need depth writes, and so does a depth clear, which the mask would also block.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
