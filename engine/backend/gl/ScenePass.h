#pragma once
// Draws the scene through the main camera, in three steps a frame:
//   Prepare      gathers what the camera sees (and what casts a shadow into
//                its view) and renders the sun's shadow map;
//   DrawOpaque   into the bound framebuffer: the opaque MeshRenderers (and a
//                sea under the course when the scene has no ground plane) lit
//                by one directional light with shadows, plus ambient and fog;
//                the outlines around objects with an enabled Outline;
//   DrawBlended  (after the sky) labels, particles, sprites and lines; then
//                the transparent renderers back to front (fully transparent
//                ones are skipped).
#include <vector>

#include "engine/backend/gl/Culling.h"
#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/Instancing.h"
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

// How a mesh is shaded: lit by the sun (with shadows), in its flat colour
// (still fogged), or as the sea. Each has a program of its own.
enum class MeshShading { Lit, Unlit, Water };

class ScenePass {
public:
    // `seaShadows`: the sea takes the shadows of what stands over it. Off,
    // its program skips the shadow tap (a software renderer: an eighth of
    // its frame, for the shadows of the odd tree on open water).
    explicit ScenePass(bool seaShadows = true);
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    // Leaves the screen's framebuffer bound, its viewport for the caller to set.
    // `clockSeconds` (seconds drawn so far) moves the sea's ripples.
    void Prepare(World& world, const Camera& camera, float clockSeconds);
    void DrawOpaque(const Camera& camera);
    void DrawBlended(const Camera& camera, QuadBatch& quads, GlyphAtlas& atlas);
    // This frame's sky, sea, ambient and sun colours (after Prepare).
    const OutdoorLook& Look() const { return look; }
    // Towards the sun (after Prepare).
    Vec3 SunDirection() const { return -light; }

private:
    struct DrawItem {
        const GpuMesh* mesh;
        Mat4 model;
        Color color;
        MeshShading shading;
        float distance;
    };
    struct MeshProgram {
        GLuint id = 0;
        GLint viewProj = -1;
        GLint lightDir = -1, camera = -1, fogColor = -1, time = -1;
        GLint sun = -1, ambientSky = -1, ambientGround = -1, fogRange = -1;
        GLint shadowMap = -1, worldToShadow = -1, shadowOn = -1, shadowOffset = -1;
    };
    // What each copy of a mesh brings to the instanced vertex shader.
    struct Copy {
        Mat4 model;
        glm::mat3 normal;
        Vec4 color;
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
    static MeshProgram BuildMeshProgram(MeshShading shading, bool seaShadows);
    // Binds the program of `shading` with this frame's light, fog and shadow map.
    const MeshProgram& UseProgram(MeshShading shading);
    // `cullHidden`: closed meshes skip their faces turned away (opaque ones only,
    // as a transparent mesh shows its far side).
    void DrawMeshes(const std::vector<DrawItem>& items, bool cullHidden);
    void DrawOutlines(const Camera& camera);

    // By MeshShading; all three built, or none (then nothing is drawn).
    MeshProgram programs[3];
    bool ready = false;
    MeshCache meshes;
    ShadowMap shadows;
    // The copies of the draws under way, and the buffer they go to.
    std::vector<Copy> copies;
    InstanceBuffer instances;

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
