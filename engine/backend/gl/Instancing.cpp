/*
 * Uploads per-copy data and draws a range of it with one instanced call. Upload replaces the
 * buffer's contents and records the stride, which Draw needs, so it comes first. Draw leaves the
 * mesh's vertex array bound.
 */
#include "engine/backend/gl/Instancing.h"

namespace engine {

InstanceBuffer::InstanceBuffer() { glGenBuffers(1, &buffer); }

InstanceBuffer::~InstanceBuffer() {
    if (buffer) glDeleteBuffers(1, &buffer);
}

void InstanceBuffer::Upload(const void* copies, size_t count, size_t copyStride) {
    stride = copyStride;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride), copies, GL_STREAM_DRAW);
}

void InstanceBuffer::Draw(const GpuMesh& mesh, size_t first, size_t end, std::initializer_list<InstanceAttribute> attributes) const {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const InstanceAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        // The range starts through the pointer, not the draw call: first 3, stride 80 and offset
        // 64 read from byte 304.
        glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(first * stride + a.offset));
        glVertexAttribDivisor(a.location, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(end - first));
}

}  // namespace engine
