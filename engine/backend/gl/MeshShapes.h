#pragma once
// The built-in meshes, made in code, in the sizes scenes are authored for:
//   Box       1 x 1 x 1, centred
//   Sphere    diameter 1
//   Capsule   diameter 1, 2 tall along y (hemispheres of radius 0.5)
//   Cylinder  diameter 1, 2 tall along y, capped
//   Plane     10 x 10 in xz, facing +y
// Triangles wind counter-clockwise seen from outside (right-handed), which the
// left-handed camera shows clockwise on screen: the renderer's front faces.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

struct MeshShape {
    std::vector<MeshVertex> vertices;
    // Triangles, three indices each.
    std::vector<uint16_t> indices;
    // Closed all round (every shape but the plane): its faces turned away are always hidden.
    bool closed = true;
};

// The shape for a mesh name; false for a name that is not built in.
bool MakeMeshShape(std::string_view name, MeshShape& out);

}  // namespace engine
