#pragma once
// How a positioned sound is heard from the listener: a gain from distance
// (inverse distance, full within minDistance, held from maxDistance on) and a
// left-right pan, both faded in by the spatial blend (0 = plain stereo).
#include "engine/core/Math.h"

namespace engine {

struct Listener {
    Vec3 position{0, 0, 0};
    // Faces +Z with +Y up until turned.
    Quat rotation{1, 0, 0, 0};
};

struct SpatialDef {
    // Units within which a sound is at full gain.
    float minDistance = 1;
    // Units beyond which it gets no quieter.
    float maxDistance = 500;
};

struct SpatialMix {
    // Multiplies the voice's gain.
    float gain = 1;
    // -1 = left only, 0 = centre, 1 = right only.
    float pan = 0;
};

SpatialMix ComputeSpatialMix(const Listener& listener, const Vec3& source, float spatialBlend, const SpatialDef& def = {});

}  // namespace engine
