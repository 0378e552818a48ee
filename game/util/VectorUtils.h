#pragma once
// 2D vector helpers: angles, magnitudes, and a Vec2 used as a (min, max) range.
#include "engine/core/Math.h"

class VectorUtils {
public:
    using Vec2 = engine::Vec2;

    // Angle of v from +X, counter-clockwise, in -pi..pi (radians) or -180..180 (degrees).
    static float GetRad(const Vec2& v);
    static float GetDeg(const Vec2& v);

    // Keeps the direction, sets the length. A zero vector points along +X.
    static void SetMag(Vec2& v, float mag);
    // Shortens v to at most mag; never lengthens it.
    static void ClampMag(Vec2& v, float mag);
    // Keeps the length, sets the direction.
    static void SetRad(Vec2& v, float rad);
    static void SetDeg(Vec2& v, float deg);
    static void SetRadMag(Vec2& v, float rad, float mag);

    // Range helpers: v.x is the start, v.y the end (either may be larger).
    // A uniform draw from the run's generator, both ends included.
    static float Random(const Vec2& v);
    // Where value sits in the range: 0 at v.x, 1 at v.y, not clamped.
    static float PercentOf(const Vec2& v, float value);
    // The inverse of PercentOf.
    static float PercentBy(const Vec2& v, float percent);
};
