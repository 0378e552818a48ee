/*
 * Draws a scene into an offscreen target and then onto the default framebuffer with a colour
 * grade. PostProcessWeight finds how strong the grade is; BeginScene prepares and binds the
 * target, the scene is drawn, and Finish blends the graded picture in by that weight. Finish may
 * only follow a BeginScene that returned true, as it uses the program, texture and size prepared
 * there. The target is kept between frames and rebuilt when the size changes.
 */
#include "engine/backend/gl/PostPass.h"

#include <algorithm>

#include "engine/backend/gl/Shader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/PostProcessVolume.h"

namespace engine {

namespace {

// One triangle larger than the screen, its corners made from the vertex index.
const char* VERTEX = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Raises saturation, then contrast around 0.5, tints dark areas cooler and bright ones warmer, and
// darkens the edges: a screen corner, at edge 0.76, keeps about 56 percent. Weight 0 gives back
// the original colour.
const char* FRAGMENT = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform float uWeight;
out vec4 fragColor;
void main() {
    vec3 original = texture(uScene, vUv).rgb;
    float luma = dot(original, vec3(0.299, 0.587, 0.114));
    vec3 graded = mix(vec3(luma), original, 1.18);
    graded = (graded - 0.5) * 1.08 + 0.5;
    graded *= mix(vec3(0.95, 0.98, 1.05), vec3(1.05, 1.01, 0.95), smoothstep(0.15, 0.85, luma));
    float edge = length((vUv - 0.5) * vec2(1.0, 1.15));
    graded *= 1.0 - 0.45 * smoothstep(0.3, 0.8, edge);
    fragColor = vec4(mix(original, clamp(graded, 0.0, 1.0), uWeight), 1.0);
}
)";

float StrongestWeight(SceneObject& object) {
    // An inactive object ends the walk here, so volumes below it do not count either.
    if (!object.ActiveInHierarchy()) return 0;
    float weight = 0;
    for (PostProcessVolume* volume : object.GetComponents<PostProcessVolume>()) {
        if (volume->Enabled()) weight = std::max(weight, volume->weight);
    }
    for (Transform* child : object.transform.Children()) weight = std::max(weight, StrongestWeight(child->Object()));
    return weight;
}

}  // namespace

float PostProcessWeight(World& world) {
    float weight = 0;
    // Weights compete rather than add up: volumes of 0.4 and 0.7 give 0.7. Negative ones lose to
    // the starting 0.
    for (SceneObject* root : world.Roots()) weight = std::max(weight, StrongestWeight(*root));
    return std::min(weight, 1.0f);
}

PostPass::PostPass() = default;

// Built on first use: most scenes never grade, and every program costs the
// software renderer memory for its compiled code.
bool PostPass::Build() {
    if (program) return true;
    program = BuildProgram("post", VERTEX, FRAGMENT);
    if (!program) return false;
    sceneLocation = glGetUniformLocation(program, "uScene");
    weightLocation = glGetUniformLocation(program, "uWeight");
    glGenVertexArrays(1, &vao);
    return true;
}

PostPass::~PostPass() {
    Release();
    if (vao) glDeleteVertexArrays(1, &vao);
    if (program) glDeleteProgram(program);
}

void PostPass::Release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colorTexture) glDeleteTextures(1, &colorTexture);
    if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
    // Zeroed handles make a second Release harmless and force BeginScene to build a new target.
    framebuffer = colorTexture = depthBuffer = 0;
    width = height = 0;
}

bool PostPass::BeginScene(const Vec2& pixels) {
    // A failure is remembered for the life of the object, so neither the program nor the target is
    // tried again every frame.
    if (broken) return false;
    if (!Build()) {
        broken = true;
        return false;
    }
    const int w = static_cast<int>(pixels.x), h = static_cast<int>(pixels.y);
    if (w != width || h != height || !framebuffer) {
        Release();
        glGenTextures(1, &colorTexture);
        glBindTexture(GL_TEXTURE_2D, colorTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Finish draws at the target's own size, one texel to a pixel, so no filtering is needed.
        SetClampedSampling(GL_NEAREST);
        glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
        width = w;
        height = h;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log("renderer: the post-processing target is incomplete; scenes draw without the colour grade");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            broken = true;
            return false;
        }
    }
    // Nothing is cleared here; the target still holds its earlier contents, or undefined ones when
    // new.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    return true;
}

void PostPass::Finish(float weight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // The triangle must replace every pixel whatever the depth buffer holds. Both states stay off
    // afterwards, so later drawing that needs them has to enable them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glUniform1i(sceneLocation, 0);
    glUniform1f(weightLocation, weight);
    // The array has no attributes, but a core profile refuses to draw without one bound.
    glBindVertexArray(vao);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the whole screen
    // without a diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace engine
