#pragma once
// Copies of one mesh drawn in one call. What each copy brings (its matrices,
// its colour) goes to a buffer of its own, which the vertex shader reads
// through attributes that advance once a copy; a list of draws is cut into
// runs of copies that may share a call, kept in the list's order, so the
// pixels come out as they would draw by draw.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/MeshCache.h"

namespace engine {

// One per-copy attribute: `floats` (1 to 4) floats at `offset` bytes into a copy.
struct InstanceAttribute {
    GLuint location;
    GLint floats;
    size_t offset;
};

class InstanceBuffer {
public:
    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // The copies of this list of draws, one `Copy` each, in the list's order.
    template <class Copy>
    void Upload(const std::vector<Copy>& copies) {
        Upload(copies.data(), copies.size(), sizeof(Copy));
    }
    // Draws copies [first, end) of `mesh` in one call, its vertex array's
    // `attributes` pointed at those copies.
    void Draw(const GpuMesh& mesh, size_t first, size_t end, std::initializer_list<InstanceAttribute> attributes) const;

private:
    void Upload(const void* copies, size_t count, size_t stride);

    GLuint buffer = 0;
    size_t stride = 0;
};

// Calls draw(first, end) for each run [first, end) of consecutive `items`
// that `together(items[first], item)` keeps with the run's first.
template <class Item, class Together, class Draw>
void ForEachRun(const std::vector<Item>& items, Together together, Draw draw) {
    for (size_t first = 0; first < items.size();) {
        size_t end = first + 1;
        while (end < items.size() && together(items[first], items[end])) ++end;
        draw(first, end);
        first = end;
    }
}

}  // namespace engine
