/*
 * Computes the composition, the inverse and the transform-derived form of the UI's 2D affine maps.
 * Invertible and Inverse test the determinant against the same limit, so a map that passes the
 * first gets a real inverse from the second.
 */
#include "engine/ui/UIGeometry.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Below this a map has squashed the plane to a line (a panel scaled to 0).
constexpr float MIN_DETERMINANT = 1e-12f;

}  // namespace

bool Affine2::Invertible() const { return std::fabs(Determinant()) > MIN_DETERMINANT; }

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (std::fabs(det) <= MIN_DETERMINANT) return Affine2{};
    const float inv = 1.0f / det;
    Affine2 out;
    out.x = Vec2(y.y * inv, -x.y * inv);
    out.y = Vec2(-y.x * inv, x.x * inv);
    // The inverse has to send the old origin to zero: scale 2 with origin (10, 0) inverts to scale
    // 0.5 with origin (-5, 0).
    out.origin = -(out.x * origin.x + out.y * origin.y);
    return out;
}

Affine2 Affine2::FromTransform(const Transform& transform, const Vec2& origin) {
    const Quat& q = transform.LocalRotation();
    const Vec3& s = transform.LocalScale();
    const Vec3 ax = q * Vec3(s.x, 0, 0);
    const Vec3 ay = q * Vec3(0, s.y, 0);
    return Affine2{Vec2(ax.x, ax.y), Vec2(ay.x, ay.y), origin};
}

Affine2 operator*(const Affine2& outer, const Affine2& inner) {
    return Affine2{outer.ApplyVector(inner.x), outer.ApplyVector(inner.y), outer.Apply(inner.origin)};
}

}  // namespace engine
