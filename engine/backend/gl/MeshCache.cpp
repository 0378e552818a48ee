/*
 * Turns named shapes into GPU buffers the first time they are asked for and keeps them until the
 * cache is destroyed. Find builds the shape, uploads it, records its attribute layout in a vertex
 * array and measures its bounds. A zero `vao` marks a name that has no mesh. The GL context must
 * be current for Find and for the destructor.
 */
#include "engine/backend/gl/MeshCache.h"

#include <cstddef>

#include "engine/backend/gl/MeshShapes.h"
#include "engine/core/Log.h"

namespace engine {

MeshCache::~MeshCache() {
    for (auto& [name, mesh] : meshes) {
        if (!mesh.vao) continue;
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
}

const GpuMesh* MeshCache::Find(const std::string& name) {
    if (auto found = meshes.find(name); found != meshes.end()) return found->second.vao ? &found->second : nullptr;
    // The entry is made before the shape is known, so a failed name stays behind as an empty one
    // and is neither built nor logged again. Map nodes do not move, so returned pointers survive
    // later insertions.
    GpuMesh& mesh = meshes[name];
    MeshShape shape;
    if (!MakeMeshShape(name, shape)) {
        Log("renderer: no mesh named '" + name + "'; its renderers draw nothing");
        return nullptr;
    }
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ibo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape.vertices.size() * sizeof(MeshVertex)), shape.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so that must be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape.indices.size() * sizeof(uint16_t)), shape.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glBindVertexArray(0);
    mesh.indexCount = static_cast<GLsizei>(shape.indices.size());
    mesh.closed = shape.closed;
    // Starting from a real vertex keeps the origin out of the bounds unless the shape reaches it.
    mesh.boundsMin = mesh.boundsMax = shape.vertices.front().position;
    for (const MeshVertex& v : shape.vertices) {
        mesh.boundsMin = glm::min(mesh.boundsMin, v.position);
        mesh.boundsMax = glm::max(mesh.boundsMax, v.position);
    }
    return &mesh;
}

}  // namespace engine
