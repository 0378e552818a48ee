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

// The faces of closed meshes turned away from a view that sees front faces
// clockwise (the camera's and the light's), skipped run by run of draws with
// as few state changes as possible; a mirroring model turns its faces.
class BackFaceCulling {
public:
    enum class Cull { None, Clockwise, CounterClockwise };
    // The culling a mesh drawn through `model` takes; `closed` false draws all its faces.
    static Cull For(bool closed, const Mat4& model);
    // Before drawing meshes that take `cull`.
    void Set(Cull cull);
    // Every face drawn again, fronts counter-clockwise; nothing when no draw culled.
    void End();

private:
    Cull current = Cull::None;
};

}  // namespace engine
