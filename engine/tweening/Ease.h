#pragma once
// The standard easing curves, by value and by name. A curve maps the share of
// a play that has passed (0..1) to the share of the change to apply; most
// stay within 0..1, Back and Elastic overshoot on purpose.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The easing of a tween that names none.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// How many curves the enum holds (Linear .. InOutBounce).
constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

// The curve at t01, with t01 clamped to 0..1; exactly 0 at 0 and 1 at 1 for every curve.
float Evaluate(Ease ease, float t01);

// The name used in scene data ("OutQuad"); "Linear" for an out-of-range value.
std::string_view EaseName(Ease ease);
// Sets `ease` from a name as EaseName writes it (exact case); false and untouched otherwise.
bool EaseFromName(std::string_view name, Ease& ease);

}  // namespace engine
