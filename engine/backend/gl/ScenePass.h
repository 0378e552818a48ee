#pragma once
// Draws the scene through the main camera, in two steps a frame:
//   Prepare  gathers what the camera sees (and what casts a shadow into
//            its view) and renders the sun's shadow map;
//   Draw     into the bound framebuffer: the opaque MeshRenderers (and a sea
//            under the course when the scene has no ground plane) lit by one
//            directional light with shadows, plus ambient and fog; the
//            outlines around objects with an enabled Outline; labels,
//            particles, sprites and lines; then the transparent renderers
//            back to front (fully transparent ones are skipped).
#include <vector>

#include "engine/backend/gl/Culling.h"
#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/MeshCache.h"
#include "engine/backend/gl/SceneQuads.h"
#include "engine/backend/gl/ShadowMap.h"
#include "engine/core/Math.h"
#include "engine/render/Environment.h"

namespace engine {

class Camera;
class GlyphAtlas;
class MeshRenderer;
class Outline;
class ParticleSystem;
class QuadBatch;
class SceneObject;
class Transform;
class World;

class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Leaves the screen's framebuffer bound, its viewport for the caller to set.
    // `clockSeconds` (seconds drawn so far) moves the sea's ripples.
    void Prepare(World& world, const Camera& camera, float clockSeconds);
    void Draw(const Camera& camera, QuadBatch& quads, GlyphAtlas& atlas);
    // This frame's sky, sea, ambient and sun colours (after Prepare).
    const OutdoorLook& Look() const { return look; }
    // Towards the sun (after Prepare).
    Vec3 SunDirection() const { return -light; }

private:
    struct DrawItem {
        const GpuMesh* mesh;
        Mat4 model;
        Color color;
        bool unlit;
        float distance;
        bool water;
    };
    struct OutlineItem {
        const GpuMesh* mesh;
        Mat4 model;
        const Outline* outline;
        float distance;
    };

    void Collect(SceneObject& object, const Outline* outline);
    void AddMesh(const MeshRenderer& renderer, const Transform& transform, const Outline* outline);
    void AddWater();
    void DrawMeshes(const std::vector<DrawItem>& items);
    void DrawOutlines(const Camera& camera);

    GLuint program = 0;
    GLint modelLocation = -1, viewProjLocation = -1, normalLocation = -1, colorLocation = -1;
    GLint lightDirLocation = -1, unlitLocation = -1, cameraLocation = -1, fogColorLocation = -1;
    GLint waterLocation = -1, timeLocation = -1;
    GLint sunLocation = -1, ambientSkyLocation = -1, ambientGroundLocation = -1, fogRangeLocation = -1;
    GLint shadowMapLocation = -1, worldToShadowLocation = -1, shadowOnLocation = -1, shadowOffsetLocation = -1;
    MeshCache meshes;
    ShadowMap shadows;

    // --- This frame's scene, gathered by Prepare ---
    Vec3 eye{0, 0, 0};
    Vec3 light{0, 0, 1};
    Mat4 viewProj{1};
    Frustum view{Mat4(1)};
    OutdoorLook look;
    const Environment* environment = nullptr;
    bool shadowed = false;
    bool hasGround = false;
    float seconds = 0;
    std::vector<DrawItem> opaque, transparent;
    std::vector<ShadowCaster> casters;
    std::vector<OutlineItem> outlines;
    std::vector<LabelItem> labels;
    std::vector<const ParticleSystem*> particles;
    std::vector<SpriteItem> sprites;
    std::vector<LineItem> lines;
};

}  // namespace engine
