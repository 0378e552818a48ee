#pragma once
// The outdoors of a scene: the sky from the horizon up to the zenith (the
// horizon is also what the fog fades into), the sea's colour, the ambient
// light from the sky above and the ground below, and where the fog lies.
// The sun is the scene's "Directional Light": its object's forward is the
// direction of the light, its Light component's colour x intensity tints it.
//
// The renderer uses the first enabled Environment on an active object; a
// scene without one gets the sky made from its camera's background.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Environment : public Component {
public:
    Color skyZenith{0.30f, 0.54f, 0.95f, 1};
    Color skyHorizon{0.71f, 0.83f, 0.96f, 1};
    Color waterColor{0.13f, 0.45f, 0.66f, 1};
    Color ambientSky{0.35f, 0.38f, 0.45f, 1};
    Color ambientGround{0.18f, 0.16f, 0.14f, 1};
    // Scene units from the camera where the fog begins and where it is nearly whole.
    float fogStart = 60;
    float fogEnd = 220;
    // How much of the sun's disc and glow shows in the sky, 0 (none) to 1.
    float sunGlow = 0.5f;
};

// Everything the renderer needs of a scene's outdoors, resolved: from an
// Environment, or from a camera background when there is none.
struct OutdoorLook {
    Color zenith, horizon, water, ambientSky, ambientGround;
    // The direct sun light's colour, before shading.
    Color sun;
    float fogStart = 60, fogEnd = 220, sunGlow = 0;
};

// The sun's direct light is this colour for a white Light of intensity 1.
inline constexpr Color SUN_BASE{0.55f, 0.52f, 0.48f, 1};

// `environment` may be null; `sunTint` is the Light's colour x intensity (white without one).
OutdoorLook ResolveOutdoorLook(const Environment* environment, const Color& background, const Color& sunTint);

}  // namespace engine
