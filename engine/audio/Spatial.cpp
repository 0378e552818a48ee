/*
 * Derives a gain from the source's distance and a pan from its direction relative to the
 * listener's right side, then fades both from the neutral mix by the blend.
 */
#include "engine/audio/Spatial.h"

#include <algorithm>

namespace engine {

SpatialMix ComputeSpatialMix(const Listener& listener, const Vec3& source, float spatialBlend, const SpatialDef& def) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    SpatialMix mix;
    if (blend == 0) return mix;
    const Vec3 offset = source - listener.position;
    const float distance = glm::length(offset);
    // Kept above 0 for the division below; the upper bound is raised to match, since std::clamp
    // needs ordered bounds.
    const float minDistance = std::max(def.minDistance, 1e-3f);
    const float clamped = std::clamp(distance, minDistance, std::max(def.maxDistance, minDistance));
    const float attenuation = minDistance / clamped;
    float pan = 0;
    // A source at the listener's own position has no direction, so it stays centred instead of
    // dividing by zero.
    if (distance > 1e-6f) {
        const Vec3 right = Rotate(listener.rotation, Vec3(1, 0, 0));
        pan = glm::dot(offset / distance, right);
    }
    // With minDistance 1, a source 4 units away has attenuation 0.25; at blend 0.5 the gain is 1 -
    // 0.75 * 0.5 = 0.625.
    mix.gain = 1 + (attenuation - 1) * blend;
    mix.pan = pan * blend;
    return mix;
}

}  // namespace engine
