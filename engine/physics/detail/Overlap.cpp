/*
 * Tests two placed boxes or spheres for overlap. PlacedShapeOf takes a volume's present world
 * transform and its built size, and Overlaps picks the test for the pair of shapes. The limits
 * themselves count as inside, so shapes that just touch overlap.
 */
#include "engine/physics/detail/Overlap.h"

#include <cmath>

#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// Guards the cross-product axes of nearly parallel edges (after Ericson, 4.4).
constexpr btScalar PARALLEL_SLACK = 1e-6f;

// Separating-axis test: two boxes are apart exactly when their shadows on one of 15 axes do not
// meet, namely 3 face directions of each box and 9 edge cross products. The work is done in a's
// frame.
bool BoxBox(const PlacedShape& a, const PlacedShape& b) {
    const btMatrix3x3& ra = a.world.getBasis();
    const btMatrix3x3& rb = b.world.getBasis();
    // b in a's frame: rotation r, translation t.
    btScalar r[3][3];
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
            // Without the slack, parallel edges give an axis of near zero length, and rounding
            // alone could pass for a gap.
            absR[i][j] = std::abs(r[i][j]) + PARALLEL_SLACK;
        }
    }
    const btVector3 d = b.world.getOrigin() - a.world.getOrigin();
    const btScalar t[3] = {d.dot(ra.getColumn(0)), d.dot(ra.getColumn(1)), d.dot(ra.getColumn(2))};
    const btVector3& ea = a.halfExtents;
    const btVector3& eb = b.halfExtents;
    for (int i = 0; i < 3; ++i) {
        const btScalar radiusB = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        // Unrotated boxes of half extent 1 with centres 2 apart compare 2 with about 2, and so
        // touch.
        if (std::abs(t[i]) > ea[i] + radiusB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar radiusA = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > radiusA + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const btScalar radiusA = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const btScalar radiusB = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            // The axis is not normalised; distance and radii carry the same factor.
            if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > radiusA + radiusB) return false;
        }
    }
    return true;
}

bool SphereBox(const PlacedShape& sphere, const PlacedShape& box) {
    const btVector3 local = box.world.invXform(sphere.world.getOrigin());
    const btVector3& e = box.halfExtents;
    // A centre inside the box is its own nearest point, at distance 0. Outside, (3, 0, 0) against
    // half extents of 1 clamps to (1, 0, 0), so a radius of 2 just touches.
    const btVector3 nearest(btClamped(local.x(), -e.x(), e.x()), btClamped(local.y(), -e.y(), e.y()),
                            btClamped(local.z(), -e.z(), e.z()));
    return (local - nearest).length2() <= sphere.radius * sphere.radius;
}

bool SphereSphere(const PlacedShape& a, const PlacedShape& b) {
    const btScalar reach = a.radius + b.radius;
    return (a.world.getOrigin() - b.world.getOrigin()).length2() <= reach * reach;
}

}  // namespace

PlacedShape PlacedShapeOf(const VolumeSlot& volume) {
    PlacedShape placed;
    if (volume.object) {
        placed.world = volume.object->getWorldTransform();
    } else {
        // A part of a body: the body's pose, then the volume's offset.
        const btRigidBody& rigid = *volume.owner->body->rigid;
        placed.world = rigid.getWorldTransform() *
                       btTransform(btQuaternion::getIdentity(), ToBt(volume.built.center * volume.built.scale));
    }
    if (volume.built.shape == VolumeShape::Sphere) {
        placed.sphere = true;
        placed.radius = static_cast<const btSphereShape&>(*volume.shape).getRadius();
    } else {
        // Bullet keeps a box shrunk by its collision margin; this gives the full size.
        placed.halfExtents = static_cast<const btBoxShape&>(*volume.shape).getHalfExtentsWithMargin();
    }
    return placed;
}

bool Overlaps(const PlacedShape& a, const PlacedShape& b) {
    if (a.sphere && b.sphere) return SphereSphere(a, b);
    if (a.sphere) return SphereBox(a, b);
    if (b.sphere) return SphereBox(b, a);
    return BoxBox(a, b);
}

}  // namespace engine::detail
