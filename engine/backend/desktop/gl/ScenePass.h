#pragma once
// Draws the scene through the main camera: every active MeshRenderer lit by
// one directional light plus ambient (opaque first, then transparent ones
// back to front; fully transparent ones are skipped), and the TextMesh labels
// as glyph quads between the two.
#include "engine/backend/desktop/gl/GlApi.h"
#include "engine/backend/desktop/gl/MeshCache.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class GlyphAtlas;
class QuadBatch;
class World;

class ScenePass {
public:
    ScenePass();
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    void Draw(World& world, const Camera& camera, QuadBatch& quads, GlyphAtlas& atlas);

private:
    GLuint program = 0;
    GLint modelLocation = -1, viewProjLocation = -1, normalLocation = -1, colorLocation = -1;
    GLint lightDirLocation = -1, unlitLocation = -1, cameraLocation = -1, fogColorLocation = -1;
    MeshCache meshes;
};

}  // namespace engine
