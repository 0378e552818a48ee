/*
 * Finds the segment around a time and blends its two end values with the slopes at its two keys,
 * which are worked out from neighbouring keys on each call.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<CurveKey> k) { SetKeys(std::move(k)); }

void Curve::SetKeys(std::vector<CurveKey> k) {
    keys = std::move(k);
    // The segment search needs ascending times. Keys with equal times keep their given order, so
    // such a pair makes a jump from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float from, float to) { return Curve({{0, from}, {1, to}}); }

// Catmull-Rom style slope; the end keys take the slope of their one segment.
float Curve::Slope(size_t i) const {
    const size_t prev = i == 0 ? 0 : i - 1;
    const size_t next = i + 1 < keys.size() ? i + 1 : i;
    const float span = keys[next].time - keys[prev].time;
    return span > 0 ? (keys[next].value - keys[prev].value) / span : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time < time) ++i;
    const CurveKey& a = keys[i];
    const CurveKey& b = keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Slopes are per unit of time, so `span` scales them to the segment's 0..1 range. Linear(0,
    // 10) at 0.25 has slope 10 at both keys: 0 + 1.40625 + 1.5625 - 0.46875 = 2.5.
    return h00 * a.value + h10 * span * Slope(i) + h01 * b.value + h11 * span * Slope(i + 1);
}

}  // namespace engine
