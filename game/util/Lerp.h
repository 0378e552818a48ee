#pragma once
// Frame-rate aware interpolation for UI and gameplay motion.
//
// The timed family (LerpLinear, LerpSin, LerpSmootherstep) advances `timer` by the
// frame time on every call and eases from a to b over `time` seconds, so a caller
// keeps one timer per motion and calls once per frame. The LerpDis family moves a
// fraction speed x frame time of the remaining distance each frame (an exponential
// approach that never settles exactly on b, and overshoots when speed x dt > 1).
#include <cstdint>

#include "engine/core/Math.h"

class Lerp {
public:
    using Vec2 = engine::Vec2;

    // a + (b - a) * t, t = timer / time clamped to 0..1.
    static float LerpLinear(float a, float b, float& timer, float time);
    static Vec2 LerpLinear(const Vec2& a, const Vec2& b, float& timer, float time);

    // Eases out along a quarter sine wave: fast start, gentle arrival.
    static float LerpSin(float a, float b, float& timer, float time);
    static Vec2 LerpSin(const Vec2& a, const Vec2& b, float& timer, float time);

    // Ken Perlin's smootherstep: zero speed and acceleration at both ends.
    static Vec2 LerpSmootherstep(const Vec2& a, const Vec2& b, float& timer, float time);

    // a moved speed x frame time of the way towards b.
    static float LerpDis(float a, float b, float speed);
    static Vec2 LerpDis(const Vec2& a, const Vec2& b, float speed);
    // Whole steps only (scores, coin counters): the step truncates toward zero, so
    // the value stops short of b once a step would be smaller than one.
    static int64_t LerpDis(int64_t a, int64_t b, float speed);

    // Like LerpDis for degrees, turning the short way round (-180 < turn <= 180).
    // The result is not wrapped: 350 towards 10 passes 360 rather than jumping to 0.
    static float LerpDisAngle(float a, float b, float speed);

private:
    // The fraction after advancing timer by the frame time: timer / time
    // clamped to 0..1, with 0 / 0 counting as 0.
    static float Advance(float& timer, float time);
};
