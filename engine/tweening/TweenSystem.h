#pragma once
// The world's tweens: a pool of tweens that advance once a frame at
// FramePhase::Animate, after timed sequences. Every tween here follows the
// same rules unless its handle says otherwise: it starts at once, has no
// delay, eases out-quad, runs in game time, plays once and is discarded when
// complete. Its first update comes in the Animate step of the frame it was
// made in and already advances by that frame's time (a duration 0 completes
// there). Tweens made by a tween's callbacks first update in the next frame.
//
// Starting a tween stops no other tween on the same value: all advance in
// creation order, so the one started last writes last and prevails.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/tweening/Tween.h"
#include "engine/tweening/TweenChannel.h"

namespace engine {

class TweenSystem : public FrameSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // --- Creation ---
    // Tweens a value through a getter and a setter over `duration` seconds.
    // The getter is read once, at the first update after the delay: that is
    // the start value.
    Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration);
    Tween To(TweenGetter<Vec2> getter, TweenSetter<Vec2> setter, const Vec2& end, float duration);
    Tween To(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, const Vec3& end, float duration);
    Tween To(TweenGetter<Vec4> getter, TweenSetter<Vec4> setter, const Vec4& end, float duration);
    Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& end, float duration);
    // Rotations turn along the shortest arc (slerp).
    Tween To(TweenGetter<Quat> getter, TweenSetter<Quat> setter, const Quat& end, float duration);
    // Walks the world position from where it is through `waypoints` in
    // `duration` seconds in all, whatever the distances: the eased share of
    // the time is the share of the path's length covered. Straight segments.
    Tween Path(Transform& transform, std::vector<Vec3> waypoints, float duration, const PathDef& def = {});
    // Turns the world rotation to face `worldPoint` (as seen from where the
    // object is when the turn begins).
    Tween LookAt(Transform& transform, const Vec3& worldPoint, float duration, const LookAtDef& def = {});

    // --- Stopping ---
    // Kills every tween whose target is `target`, leaving the values where
    // they are and running no completion; returns how many.
    int KillTweensOf(ObjectRef target);
    void KillAll();
    // Tweens neither complete, killed nor discarded.
    int ActiveCount() const;
    // Makes room for `count` tweens, so that none of them allocates pool memory.
    void Reserve(int count);

    // --- Frame ---
    void Tick(FramePhase phase, float dt) override;
    // Drops the tweens whose target is already gone; the rest of the scene's
    // tweens go at the next update, which finds their targets removed.
    void OnSceneUnload() override;

private:
    friend class Tween;

    // Fields read at every update come first, so that a tween's update
    // touches as few cache lines as possible.
    struct Slot {
        // Seconds into the current play.
        double elapsed = 0;
        float duration = 0;
        // 1 / duration: a multiply per update instead of a divide.
        float inverseDuration = 0;
        // Seconds of delay still to wait.
        float delay = 0;
        // Plays in all, or INFINITE_LOOPS.
        int plays = 1;
        int playsDone = 0;
        ObjectRef target;
        uint32_t generation = 1;
        Ease ease = DEFAULT_EASE;
        LoopType loopType = LoopType::Restart;
        bool alive = false;
        bool started = false;
        bool ignoreTimeScale = false;
        bool relative = false;
        bool hasUpdateAction = false;
        Channel channel;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    // Slots live in fixed blocks so that their addresses stay put while
    // callbacks create more tweens.
    static constexpr uint32_t BLOCK_SHIFT = 8;
    static constexpr uint32_t BLOCK_SIZE = 1u << BLOCK_SHIFT;

    Slot& At(uint32_t index) const { return blocks[index >> BLOCK_SHIFT][index & (BLOCK_SIZE - 1)]; }
    template <class T>
    Tween MakeValue(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float duration);
    Tween Create(Channel channel, float duration);
    Tween HandleOf(uint32_t index) const { return Tween(serial, index, At(index).generation); }
    void Grow();
    void Update(Slot& slot, float dt);
    void Finish(Slot& slot);
    void Discard(Slot& slot);
    void CompleteNow(Slot& slot);
    void Release(uint32_t index);
    void Compact();

    // The live slot behind a handle, and its system; nullptr when inactive.
    static Slot* Resolve(const Tween& tween, TweenSystem** system = nullptr);

    std::vector<std::unique_ptr<Slot[]>> blocks;
    uint32_t slotCount = 0;
    std::vector<uint32_t> freeSlots;
    // Live (and just ended) tweens in creation order.
    std::vector<uint32_t> order;
    uint32_t serial = 0;
    bool ticking = false;
    bool needsCompact = false;
};

// The current world's tweens, created (and owned by the world) on first use.
// Without a world it is a pool that never advances, so stray calls are harmless.
TweenSystem& Tweens();

// Tweens().To(...) on the current world.
template <class Getter, class Setter, class T>
Tween TweenTo(Getter&& getter, Setter&& setter, const T& end, float duration) {
    return Tweens().To(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
}

}  // namespace engine
