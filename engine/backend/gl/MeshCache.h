#pragma once
// The built-in meshes on the GPU, uploaded on first use by name.
#include <map>
#include <string>

#include "engine/backend/gl/GlApi.h"
#include "engine/core/Math.h"

namespace engine {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
    // The mesh's bounds in its own space.
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
    // Closed all round, so an opaque copy may skip the faces turned away.
    bool closed = false;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // nullptr for a name that is not built in (logged once per name).
    const GpuMesh* Find(const std::string& name);

private:
    std::map<std::string, GpuMesh> meshes;
};

}  // namespace engine
