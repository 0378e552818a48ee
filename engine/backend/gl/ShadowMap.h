#pragma once
// The sun's shadow map: the depth of every shadow-casting opaque mesh seen
// from the directional light, over a sphere that holds the part of the main
// camera's view within SHADOW_DISTANCE. The sphere's size never changes and
// its centre snaps to whole texels, so shadows keep still while the camera
// glides. The lit shader samples it with hardware comparison (2x2 filtered)
// and four taps around, for soft edges.
#include <vector>

#include "engine/backend/gl/Culling.h"
#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/Instancing.h"
#include "engine/backend/gl/MeshCache.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Scene units from the camera that still receive shadows.
constexpr float SHADOW_DISTANCE = 45;
// Texels along each side of the map.
constexpr int SHADOW_MAP_SIZE = 1024;

struct ShadowCaster {
    const GpuMesh* mesh;
    Mat4 model;
    Sphere bounds;
};

class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Ready() const { return program != 0 && framebuffer != 0; }
    // Draws the depth of the casters inside the light's volume; leaves the framebuffer and viewport to the caller to restore.
    void Render(const Camera& camera, const Vec3& lightDirection, const std::vector<ShadowCaster>& casters);
    // World to shadow-map texture space (xy in 0..1, z the depth to compare).
    const Mat4& WorldToShadow() const { return worldToShadow; }
    GLuint Texture() const { return depthTexture; }
    // World units per texel, for the receivers' normal offset.
    float TexelSize() const { return texelSize; }

private:
    void Fit(const Camera& camera, const Vec3& lightDirection);

    GLuint program = 0;
    // This frame's casters inside the light's volume, and what each copy brings.
    std::vector<const ShadowCaster*> seen;
    std::vector<Mat4> matrices;
    InstanceBuffer instances;
    GLuint depthTexture = 0;
    GLuint framebuffer = 0;
    Mat4 lightViewProj{1};
    Mat4 worldToShadow{1};
    float texelSize = 0.1f;
};

}  // namespace engine
