/*
 * Carries out handle calls by looking up the tween's slot through TweenSystem::Resolve each time.
 * A null result means the tween is no longer active, so the call is skipped. Setters write
 * straight into the slot and return the same handle, which lets chains continue even on an
 * inactive tween. Kill and Complete leave the ending itself to the system.
 */
#include "engine/tweening/Tween.h"

#include <algorithm>

#include "engine/tweening/TweenSystem.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto* slot = TweenSystem::Resolve(*this)) slot->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay counts as none.
    if (auto* slot = TweenSystem::Resolve(*this)) slot->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int plays, LoopType type) {
    if (auto* slot = TweenSystem::Resolve(*this)) {
        // Any negative count loops forever; 0 plays once, like 1.
        slot->plays = plays < 0 ? INFINITE_LOOPS : std::max(plays, 1);
        slot->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* slot = TweenSystem::Resolve(*this)) slot->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* slot = TweenSystem::Resolve(*this)) slot->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(ObjectRef target) {
    if (auto* slot = TweenSystem::Resolve(*this)) slot->target = target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto* slot = TweenSystem::Resolve(*this)) slot->onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    if (auto* slot = TweenSystem::Resolve(*this)) {
        // The flag must be taken before the move, which leaves `action` in an unspecified state.
        // An empty action switches the update call off.
        slot->hasUpdateAction = static_cast<bool>(action);
        slot->onUpdate = std::move(action);
    }
    return *this;
}

void Tween::Kill() {
    // Resolve also reports the system that owns the slot, which has to do the discarding.
    TweenSystem* system = nullptr;
    if (auto* slot = TweenSystem::Resolve(*this, &system)) system->Discard(*slot);
}

void Tween::Complete() {
    TweenSystem* system = nullptr;
    if (auto* slot = TweenSystem::Resolve(*this, &system)) system->CompleteNow(*slot);
}

bool Tween::IsActive() const { return TweenSystem::Resolve(*this) != nullptr; }

float Tween::Elapsed() const {
    const auto* slot = TweenSystem::Resolve(*this);
    if (!slot || !slot->started) return 0;
    // Finished plays count in full: with a duration of 0.5, three plays done and 0.2 into the
    // fourth, this gives 1.7. The sum is in double so long-running loops lose less precision.
    return static_cast<float>(slot->playsDone * static_cast<double>(slot->duration) + slot->elapsed);
}

}  // namespace engine
