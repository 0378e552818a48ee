#pragma once
// A handle to one running tween. Handles are small weak copies: once the tween
// is complete, killed or discarded, every call on them does nothing and
// IsActive() answers false. Settings are meant to be chained right after the
// tween is created, before its first update:
//
//     TweenMove(plank->transform, {0, 2, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.1f);
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tweening/Ease.h"

namespace engine {

class TweenSystem;

enum class LoopType : uint8_t {
    // Every play runs from the start value to the end value.
    Restart,
    // Plays alternate forwards and backwards; two plays end on the start value.
    Yoyo,
};

// Loop count that never ends.
constexpr int INFINITE_LOOPS = -1;

class Tween {
public:
    Tween() = default;

    // The curve of every play; default DEFAULT_EASE (out-quad).
    Tween& SetEase(Ease ease);
    // Seconds (of the tween's own clock) before the first play; default 0.
    Tween& SetDelay(float seconds);
    // `plays` plays in all (1 = no repeat, INFINITE_LOOPS or any negative = forever,
    // 0 = once); default 1, Restart.
    Tween& SetLoops(int plays, LoopType type = LoopType::Restart);
    // true runs on real time, untouched by the time scale; default false (game time).
    Tween& SetUpdate(bool ignoreTimeScale);
    // true makes the end value an offset from the start value; default false.
    Tween& SetRelative(bool relative = true);
    // The object the tween works on: once it is gone the tween is discarded
    // silently. The transform shortcuts set it themselves.
    Tween& SetTarget(ObjectRef target);
    // Runs once when the last play ends (or on Complete()), never on Kill().
    Tween& OnComplete(std::function<void()> action);
    // Runs after every update that wrote a value.
    Tween& OnUpdate(std::function<void()> action);

    // Stops the tween where it is; the completion action does not run.
    void Kill();
    // Jumps to the value the last play ends on (the end value for endless
    // loops) and runs the completion action.
    void Complete();

    // Neither complete, killed nor discarded.
    bool IsActive() const;
    // Seconds played since the delay ended, over every play so far; 0 once inactive.
    float Elapsed() const;

    bool operator==(const Tween& o) const { return system == o.system && index == o.index && generation == o.generation; }
    bool operator!=(const Tween& o) const { return !(*this == o); }

private:
    friend class TweenSystem;
    Tween(uint32_t systemSerial, uint32_t slotIndex, uint32_t slotGeneration)
        : system(systemSerial), index(slotIndex), generation(slotGeneration) {}

    uint32_t system = 0;
    uint32_t index = 0;
    uint32_t generation = 0;
};

}  // namespace engine
