/*
 * Works out which draws and faces can be skipped. BoundingSphere puts a mesh's bounds into the
 * space its model matrix leads to, and Frustum tests that sphere against six planes. For picks the
 * winding to drop, Set applies it and End turns culling off; both rely on `current` matching GL's
 * own state.
 */
#include "engine/backend/gl/Culling.h"

#include <algorithm>

#include "engine/backend/gl/GlApi.h"

namespace engine {

Sphere BoundingSphere(const GpuMesh& mesh, const Mat4& model) {
    const Vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
    const Vec3 half = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
    // The longest axis keeps an unevenly scaled mesh covered: a unit box, half diagonal 0.866,
    // scaled by (2, 1, 1) gets radius 1.732.
    const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
    return Sphere{Vec3(model * Vec4(centre, 1)), glm::length(half) * scale};
}

Frustum::Frustum(const Mat4& m) {
    // Gribb and Hartmann: each plane is the last row of the matrix plus or minus another row.
    const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = row(3) + row(axis);
        planes[axis * 2 + 1] = row(3) - row(axis);
    }
    // Unit normals make the dot product in Sees a distance comparable with a radius.
    for (Vec4& p : planes) p /= glm::length(Vec3(p));
}

bool Frustum::Sees(const Sphere& sphere) const {
    for (const Vec4& p : planes) {
        if (glm::dot(Vec3(p), sphere.centre) + p.w < -sphere.radius) return false;
    }
    return true;
}

BackFaceCulling::Cull BackFaceCulling::For(bool closed, const Mat4& model) {
    return !closed ? Cull::None : glm::determinant(glm::mat3(model)) < 0 ? Cull::Clockwise : Cull::CounterClockwise;
}

void BackFaceCulling::Set(Cull cull) {
    if (cull == current) return;
    if (cull == Cull::None) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // `cull` names the winding to drop, so the opposite one is declared front.
        glFrontFace(cull == Cull::CounterClockwise ? GL_CW : GL_CCW);
    }
    current = cull;
}

void BackFaceCulling::End() {
    if (current == Cull::None) return;
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    current = Cull::None;
}

}  // namespace engine
