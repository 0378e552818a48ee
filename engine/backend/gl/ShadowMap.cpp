#include "engine/backend/gl/ShadowMap.h"

#include <cmath>

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/gl/Shader.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Casters this far beyond the shadowed sphere, towards the sun, still cast into it.
constexpr float CASTER_REACH = 40;

// Instanced: each copy brings the light's view-projection times its model.
const char* DEPTH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aMatrix;
void main() {
    gl_Position = aMatrix * vec4(aPosition, 1.0);
}
)";

const char* DEPTH_FRAGMENT = R"(
void main() {
}
)";

}  // namespace

ShadowMap::ShadowMap() {
    program = BuildProgram("shadow depth", DEPTH_VERTEX, DEPTH_FRAGMENT);
    if (!program) return;
    glGenTextures(1, &depthTexture);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    // 16 bits are plenty over the light's short depth range, and half the memory of 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    SetClampedSampling(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log("renderer: the shadow map's framebuffer is incomplete; scenes draw without shadows");
        glDeleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (depthTexture) glDeleteTextures(1, &depthTexture);
    if (program) glDeleteProgram(program);
}

void ShadowMap::Fit(const Camera& camera, const Vec3& lightDirection) {
    // The camera's view from its near plane to SHADOW_DISTANCE, as eight corners in the world.
    const float farClip = std::min(camera.farClip, SHADOW_DISTANCE);
    const Mat4 slice = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), Camera::Aspect(), camera.nearClip, farClip);
    const Mat4 toWorld = glm::inverse(slice * camera.ViewMatrix());
    Vec3 corners[8];
    Vec3 centre(0);
    for (int i = 0; i < 8; ++i) {
        const Vec4 p = toWorld * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        corners[i] = Vec3(p) / p.w;
        centre += corners[i] * 0.125f;
    }
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
    radius = std::ceil(radius);

    // Snap the centre to whole texels across the light's view, so edges do not crawl.
    const Vec3 up = std::abs(lightDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Mat4 turn = glm::lookAtLH(Vec3(0), lightDirection, up);
    texelSize = 2 * radius / static_cast<float>(SHADOW_MAP_SIZE);
    Vec3 snapped = Vec3(turn * Vec4(centre, 1));
    snapped.x = std::floor(snapped.x / texelSize) * texelSize;
    snapped.y = std::floor(snapped.y / texelSize) * texelSize;
    centre = Vec3(glm::inverse(turn) * Vec4(snapped, 1));

    const Vec3 eye = centre - lightDirection * (radius + CASTER_REACH);
    const Mat4 view = glm::lookAtLH(eye, centre, up);
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2 * radius + CASTER_REACH);
    lightViewProj = projection * view;
    const Mat4 toTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    worldToShadow = toTexture * lightViewProj;
}

void ShadowMap::Render(const Camera& camera, const Vec3& lightDirection, const std::vector<ShadowCaster>& casters) {
    if (!Ready()) return;
    Fit(camera, lightDirection);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, SHADOW_MAP_SIZE, SHADOW_MAP_SIZE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The slope-scaled offset keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(program);
    // Of a closed mesh only the faces turned to the sun can be nearest to it,
    // so the others are skipped: the same depths for half the texels filled.
    const Frustum volume(lightViewProj);
    seen.clear();
    matrices.clear();
    for (const ShadowCaster& caster : casters) {
        if (!volume.Sees(caster.bounds)) continue;
        seen.push_back(&caster);
        matrices.push_back(lightViewProj * caster.model);
    }
    instances.Upload(matrices);
    const auto cullOf = [](const ShadowCaster* caster) { return BackFaceCulling::For(caster->mesh->closed, caster->model); };
    BackFaceCulling culling;
    ForEachRun(
        seen,
        [&](const ShadowCaster* first, const ShadowCaster* caster) {
            return caster->mesh == first->mesh && cullOf(caster) == cullOf(first);
        },
        [&](size_t first, size_t end) {
            culling.Set(cullOf(seen[first]));
            instances.Draw(*seen[first]->mesh, first, end,
                           {{2, 4, 0}, {3, 4, sizeof(Vec4)}, {4, 4, 2 * sizeof(Vec4)}, {5, 4, 3 * sizeof(Vec4)}});
        });
    glBindVertexArray(0);
    culling.End();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
