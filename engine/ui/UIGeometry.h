#pragma once
// Flat geometry of the UI: axis-aligned rectangles and 2D affine maps. The UI
// is laid out in the plane of its canvas, so a transform's rotation and scale
// are projected onto x and y and its z is ignored.
#include "engine/core/Math.h"

namespace engine {

class Transform;

// A rectangle by its lower-left corner and its size (y up).
struct RectF {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // Edges count as inside, so a point on a shared edge hits the upper element.
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

// p' = x * p.x + y * p.y + origin: the columns of a 2x3 matrix.
struct Affine2 {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 Apply(const Vec2& p) const { return x * p.x + y * p.y + origin; }
    // Without the translation: maps offsets and directions.
    Vec2 ApplyVector(const Vec2& v) const { return x * v.x + y * v.y; }
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    // A map squashed flat (scale 0 on an axis) has no inverse.
    bool Invertible() const;
    // The inverse map; the identity when there is none (check Invertible first).
    Affine2 Inverse() const;

    static Affine2 Translation(const Vec2& t) { return Affine2{{1, 0}, {0, 1}, t}; }
    // The transform's local rotation and scale about its origin, seen in the
    // xy plane, followed by the move to `origin`.
    static Affine2 FromTransform(const Transform& transform, const Vec2& origin);
};

// First `inner`, then `outer`.
Affine2 operator*(const Affine2& outer, const Affine2& inner);

}  // namespace engine
