/*
 * Fills the screen with a gradient that depends only on where each pixel looks. Draw turns the
 * camera matrices into an inverse that the vertex shader uses to find view directions, and the
 * fragment shader picks a colour from their height. The shader program and an empty vertex array
 * live as long as the object.
 */
#include "engine/backend/desktop/gl/SkyPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/desktop/gl/Shader.h"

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

// The zenith colour is reached in full at a height of 0.55, about 33 degrees above the horizon.
const char* FRAGMENT = R"(
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 above = mix(uHorizon, uZenith, smoothstep(0.0, 0.55, up));
    vec3 below = uHorizon * mix(1.0, 0.9, smoothstep(0.0, -0.4, up));
    fragColor = vec4(up >= 0.0 ? above : below, 1.0);
}
)";

}  // namespace

// Moves each channel part of the way to white, so 0.5 in red becomes 0.675 and values within 0 to
// 1 stay there.
Color HorizonColor(const Color& background) {
    const Color& b = background;
    return Color(b.r + (1 - b.r) * 0.35f, b.g + (1 - b.g) * 0.3f, b.b + (1 - b.b) * 0.25f, 1);
}

SkyPass::SkyPass() {
    program = BuildProgram("sky", VERTEX, FRAGMENT);
    if (!program) return;
    inverseLocation = glGetUniformLocation(program, "uInverse");
    horizonLocation = glGetUniformLocation(program, "uHorizon");
    zenithLocation = glGetUniformLocation(program, "uZenith");
    // Holds no attributes, but a core profile draws nothing without a bound vertex array.
    glGenVertexArrays(1, &vao);
}

SkyPass::~SkyPass() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (program) glDeleteProgram(program);
}

void SkyPass::Draw(const Mat4& projection, const Mat4& view, const Color& background) {
    if (!program) return;
    // Directions only: the camera's place does not move the sky.
    Mat4 rotation = view;
    // The fourth column holds the view's translation.
    rotation[3] = Vec4(0, 0, 0, 1);
    const Mat4 inverse = glm::inverse(projection * rotation);
    const Color horizon = HorizonColor(background);
    const Color zenith(background.r * 0.55f, background.g * 0.72f, std::min(background.b * 1.05f, 1.0f), 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glUniformMatrix4fv(inverseLocation, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(horizonLocation, horizon.r, horizon.g, horizon.b);
    glUniform3f(zenithLocation, zenith.r, zenith.g, zenith.b);
    glBindVertexArray(vao);
    // Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), which covers the whole screen
    // without a diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
