/*
 * Every setter ends in SetRadMag, which rebuilds the vector from an angle and a length, so the
 * part to keep is read from v before v is overwritten.
 */
#include "util/VectorUtils.h"

#include <cmath>

#include "engine/core/Rng.h"

float VectorUtils::GetRad(const Vec2& v) { return std::atan2(v.y, v.x); }

float VectorUtils::GetDeg(const Vec2& v) { return GetRad(v) * engine::RAD_TO_DEG; }

void VectorUtils::SetMag(Vec2& v, float mag) { SetRadMag(v, GetRad(v), mag); }

void VectorUtils::ClampMag(Vec2& v, float mag) {
    // Written out rather than std::clamp, which is undefined when mag < 0.
    float length = glm::length(v);
    // (3, 4) with mag 2 has length 5, so it becomes (1.2, 1.6).
    if (length > mag) length = mag;
    SetMag(v, length);
}

void VectorUtils::SetRad(Vec2& v, float rad) { SetRadMag(v, rad, glm::length(v)); }

void VectorUtils::SetDeg(Vec2& v, float deg) { SetRad(v, deg * engine::DEG_TO_RAD); }

void VectorUtils::SetRadMag(Vec2& v, float rad, float mag) {
    v = Vec2(std::cos(rad) * mag, std::sin(rad) * mag);
}

float VectorUtils::Random(const Vec2& v) { return engine::Random().Range(v.x, v.y); }

// Needs v.x and v.y to differ, as their difference divides. A falling range works: (20, 10) with
// 18 gives 0.2.
float VectorUtils::PercentOf(const Vec2& v, float value) { return (value - v.x) / (v.y - v.x); }

float VectorUtils::PercentBy(const Vec2& v, float percent) { return v.x + (v.y - v.x) * percent; }
