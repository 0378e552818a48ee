/*
 * Turns an elapsed share into an eased share, and converts curves to and from their names.
 * Evaluate settles both ends itself and passes only the values between them to Curve, which picks
 * the matching tweeny function. The two name functions share one table indexed by the enum's
 * value, so what EaseName writes for a valid curve, EaseFromName reads back. Nothing here keeps
 * state between calls.
 */
#include "engine/tweening/Ease.h"

#include <tweeny/easing.h>

namespace engine {

namespace {

using E = tweeny::easing;

// Indexed by the enum's value, so the order must match Ease exactly: OutQuad is 5 and NAMES[5] is
// "OutQuad". A name too many fails to compile, but one too few leaves an empty last entry, and a
// swapped pair makes names load as the wrong curve.
constexpr std::string_view NAMES[EASE_COUNT] = {
    "Linear",
    "InSine",    "OutSine",    "InOutSine",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InBack",    "OutBack",    "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

// tweeny's curves, run from 0 to 1 so that their result is the eased share.
float Curve(Ease ease, float t) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a curve added to Ease but not here.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the enum, such as a bad integer cast to Ease; it runs as
    // Linear, matching the name EaseName gives it.
    return t;
}


}  // namespace

// For example, InQuad at 0.5 gives 0.25, while any curve at 1.2 gives exactly 1. Only the input is
// clamped: Back and Elastic results may leave 0..1, and callers must cope with that.
float Evaluate(Ease ease, float t01) {
    // The exponential curves miss their ends by 2^-10; pinning both ends
    // means a tween lands exactly on its end value whatever its curve.
    if (t01 <= 0) return 0;
    if (t01 >= 1) return 1;
    return Curve(ease, t01);
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    // The range check comes before the lookup because the enum's byte can hold values up to 255,
    // far past the table's end.
    return i >= 0 && i < EASE_COUNT ? NAMES[i] : NAMES[0];
}

// A linear search over the table, comparing whole names: "outquad" or "OutQuad " finds nothing,
// and the caller's `ease` keeps whatever default it held.
bool EaseFromName(std::string_view name, Ease& ease) {
    for (int i = 0; i < EASE_COUNT; ++i) {
        if (NAMES[i] == name) {
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
