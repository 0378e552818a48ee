#pragma once
// Bounding spheres of meshes in the world and the view volumes they are
// tested against, so that draws nobody would see are never submitted (on a
// software renderer every draw costs the main thread its vertex work).
#include "engine/backend/gl/MeshCache.h"
#include "engine/core/Math.h"

namespace engine {

struct Sphere {
    Vec3 centre{0, 0, 0};
    float radius = 0;
};

// The sphere around a mesh's bounds placed by `model` (loose for turned or squashed meshes).
Sphere BoundingSphere(const GpuMesh& mesh, const Mat4& model);

// The six planes of a view-projection's clip volume (OpenGL's -w..w depth).
class Frustum {
public:
    explicit Frustum(const Mat4& viewProj);
    // False only when the sphere lies wholly outside one of the planes.
    bool Sees(const Sphere& sphere) const;

private:
    Vec4 planes[6];
};

}  // namespace engine
