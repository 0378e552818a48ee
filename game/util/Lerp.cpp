#include "util/Lerp.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"

static float FrameTime() { return engine::GetTime().deltaTime; }

float Lerp::Advance(float& timer, float time) {
    timer += FrameTime();
    const float t = timer / time;
    // time 0 with no time elapsed is 0 / 0; the motion has not started, so stay at a.
    if (std::isnan(t) || t < 0) return 0;
    return t > 1 ? 1 : t;
}

float Lerp::LerpLinear(float a, float b, float& timer, float time) {
    return a + (b - a) * Advance(timer, time);
}

Lerp::Vec2 Lerp::LerpLinear(const Vec2& a, const Vec2& b, float& timer, float time) {
    return a + (b - a) * Advance(timer, time);
}

static float SinEase(float t) { return std::sin(t * 3.1415927f * 0.5f); }

float Lerp::LerpSin(float a, float b, float& timer, float time) {
    return a + (b - a) * SinEase(Advance(timer, time));
}

Lerp::Vec2 Lerp::LerpSin(const Vec2& a, const Vec2& b, float& timer, float time) {
    return a + (b - a) * SinEase(Advance(timer, time));
}

Lerp::Vec2 Lerp::LerpSmootherstep(const Vec2& a, const Vec2& b, float& timer, float time) {
    const float t = Advance(timer, time);
    const float s = t * (t * t) * (10 + t * (t * 6 - 15));
    return a + (b - a) * s;
}

float Lerp::LerpDis(float a, float b, float speed) {
    return a + (b - a) * speed * FrameTime();
}

Lerp::Vec2 Lerp::LerpDis(const Vec2& a, const Vec2& b, float speed) {
    return a + ((b - a) * speed) * FrameTime();
}

// b - a as a float, without the signed overflow of b - a at the ends of the range.
static float DistanceAsFloat(int64_t a, int64_t b) {
    const uint64_t ua = static_cast<uint64_t>(a);
    const uint64_t ub = static_cast<uint64_t>(b);
    return b >= a ? static_cast<float>(ub - ua) : -static_cast<float>(ua - ub);
}

// Truncation toward zero that saturates instead of overflowing.
static int64_t TruncateToInt64(float value) {
    constexpr float LIMIT = 9223372036854775808.0f;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= LIMIT) return std::numeric_limits<int64_t>::max();
    if (value < -LIMIT) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int64_t Lerp::LerpDis(int64_t a, int64_t b, float speed) {
    const int64_t step = TruncateToInt64(FrameTime() * speed * DistanceAsFloat(a, b));
    int64_t result = 0;
    if (__builtin_add_overflow(a, step, &result))
        return step > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return result;
}

float Lerp::LerpDisAngle(float a, float b, float speed) {
    float d = std::fmod(b - a, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative remainder plus 360 may round to 360 itself; that too becomes 0 here.
    if (d > 180.0f) d -= 360.0f;
    return a + d * speed * FrameTime();
}
