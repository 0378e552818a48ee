/*
 * Works out the colours and fog that the outdoors is drawn with. It starts from a look derived
 * from the camera background, overwrites that with the Environment's values when there is one, and
 * in both cases tints the sun last.
 */
#include "engine/render/Environment.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace engine {

namespace {

// A scene without an Environment: its camera's background, paled at the
// horizon and deepened overhead, over the default sea.
OutdoorLook FromBackground(const Color& b) {
    OutdoorLook look;
    // Each channel moves part of the way to white: red 0.2 becomes 0.2 + 0.8 * 0.35 = 0.48.
    look.horizon = Color(b.r + (1 - b.r) * 0.35f, b.g + (1 - b.g) * 0.3f, b.b + (1 - b.b) * 0.25f, 1);
    look.zenith = Color(b.r * 0.55f, b.g * 0.72f, std::min(b.b * 1.05f, 1.0f), 1);
    // The sea and ambient defaults are read from a fresh Environment, so they are written down
    // only in that class.
    const Environment defaults;
    look.water = defaults.waterColor;
    look.ambientSky = defaults.ambientSky;
    look.ambientGround = defaults.ambientGround;
    return look;
}

}  // namespace

OutdoorLook ResolveOutdoorLook(const Environment* environment, const Color& background, const Color& sunTint) {
    OutdoorLook look = FromBackground(background);
    if (environment) {
        look.zenith = environment->skyZenith;
        look.horizon = environment->skyHorizon;
        look.water = environment->waterColor;
        look.ambientSky = environment->ambientSky;
        look.ambientGround = environment->ambientGround;
        look.fogStart = environment->fogStart;
        // Puts the fog's end beyond its start: a start of 60 with an end of 50 gives 61.
        look.fogEnd = std::max(environment->fogEnd, environment->fogStart + 1);
        look.sunGlow = std::clamp(environment->sunGlow, 0.0f, 1.0f);
    }
    // The tint is not clamped, so an intensity above 1 can push channels past 1.
    look.sun = Color(SUN_BASE.r * sunTint.r, SUN_BASE.g * sunTint.g, SUN_BASE.b * sunTint.b, 1);
    return look;
}

ENGINE_REGISTER_COMPONENT(Environment) {
    type.Field("skyZenith", &Environment::skyZenith)
        .Field("skyHorizon", &Environment::skyHorizon)
        .Field("waterColor", &Environment::waterColor)
        .Field("ambientSky", &Environment::ambientSky)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("sunGlow", &Environment::sunGlow);
}

}  // namespace engine
