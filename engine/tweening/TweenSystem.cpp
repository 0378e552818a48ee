#include "engine/tweening/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Time sums of float frame steps miss round totals by a few ulps; anything
// this close to the end of a delay or a play counts as there.
constexpr double TIME_EPSILON = 1e-5;

// Live systems, so that a handle finds its own even after its world is gone.
std::vector<TweenSystem*>& Systems() {
    static std::vector<TweenSystem*> systems;
    return systems;
}

uint32_t NextSerial() {
    static uint32_t serial = 0;
    return ++serial;
}

}  // namespace

TweenSystem::TweenSystem() : serial(NextSerial()) { Systems().push_back(this); }

TweenSystem::~TweenSystem() {
    auto& systems = Systems();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

TweenSystem& Tweens() {
    World* world = World::Current();
    if (!world) {
        static TweenSystem idle;
        return idle;
    }
    if (TweenSystem* found = world->FindSystem<TweenSystem>()) return *found;
    return world->Own(std::make_unique<TweenSystem>(), {FramePhase::Animate});
}

// --- Creation ---

template <class T>
Tween TweenSystem::MakeValue(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float duration) {
    ValueChannel<T> channel;
    channel.get = std::move(getter);
    channel.set = std::move(setter);
    channel.value = end;
    return Create(std::move(channel), duration);
}

Tween TweenSystem::To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween TweenSystem::To(TweenGetter<Vec2> getter, TweenSetter<Vec2> setter, const Vec2& end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween TweenSystem::To(TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, const Vec3& end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween TweenSystem::To(TweenGetter<Vec4> getter, TweenSetter<Vec4> setter, const Vec4& end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween TweenSystem::To(TweenGetter<Color> getter, TweenSetter<Color> setter, const Color& end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}
Tween TweenSystem::To(TweenGetter<Quat> getter, TweenSetter<Quat> setter, const Quat& end, float duration) {
    return MakeValue(std::move(getter), std::move(setter), glm::normalize(end), duration);
}

Tween TweenSystem::Path(Transform& transform, std::vector<Vec3> waypoints, float duration, const PathDef& def) {
    PathChannel channel;
    channel.transform = &transform;
    channel.def = def;
    // Slot 0 holds the start position once the walk begins.
    waypoints.insert(waypoints.begin(), Vec3(0, 0, 0));
    channel.points = std::move(waypoints);
    channel.distances.reserve(channel.points.size());
    return Create(std::move(channel), duration).SetTarget(&transform.Object());
}

Tween TweenSystem::LookAt(Transform& transform, const Vec3& worldPoint, float duration, const LookAtDef& def) {
    LookAtChannel channel;
    channel.transform = &transform;
    channel.point = worldPoint;
    channel.def = def;
    return Create(std::move(channel), duration).SetTarget(&transform.Object());
}

void TweenSystem::Grow() {
    blocks.push_back(std::make_unique<Slot[]>(BLOCK_SIZE));
    const size_t capacity = blocks.size() * BLOCK_SIZE;
    // Room for every slot in both lists, so that releasing never allocates.
    freeSlots.reserve(capacity);
    order.reserve(capacity);
}

Tween TweenSystem::Create(Channel channel, float duration) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slotCount == blocks.size() * BLOCK_SIZE) Grow();
        index = slotCount++;
    }
    Slot& slot = At(index);
    const uint32_t generation = slot.generation;
    slot = Slot{};
    slot.generation = generation;
    slot.channel = std::move(channel);
    slot.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    slot.inverseDuration = slot.duration > 0 ? 1 / slot.duration : 0;
    slot.alive = true;
    order.push_back(index);
    return HandleOf(index);
}

// --- Stopping ---

int TweenSystem::KillTweensOf(ObjectRef target) {
    if (!target.IsSet()) return 0;
    int killed = 0;
    for (uint32_t index : order) {
        Slot& slot = At(index);
        if (slot.alive && slot.target == target) {
            Discard(slot);
            ++killed;
        }
    }
    return killed;
}

void TweenSystem::KillAll() {
    for (uint32_t index : order) Discard(At(index));
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (uint32_t index : order) count += At(index).alive ? 1 : 0;
    return count;
}

void TweenSystem::Reserve(int count) {
    while (blocks.size() * BLOCK_SIZE < static_cast<size_t>(std::max(count, 0))) Grow();
}

void TweenSystem::Discard(Slot& slot) {
    if (!slot.alive) return;
    slot.alive = false;
    needsCompact = true;
}

void TweenSystem::Release(uint32_t index) {
    Slot& slot = At(index);
    // Let go of what the callbacks hold now rather than when the slot is reused.
    slot.channel = std::monostate{};
    slot.onComplete = nullptr;
    slot.onUpdate = nullptr;
    slot.target.Reset();
    // A new generation makes the old handles read as inactive.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots.push_back(index);
}

void TweenSystem::Compact() {
    if (!needsCompact || ticking) return;
    needsCompact = false;
    size_t kept = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const uint32_t index = order[i];
        if (At(index).alive) {
            order[kept++] = index;
        } else {
            Release(index);
        }
    }
    order.resize(kept);
}

// --- Frame ---

void TweenSystem::Tick(FramePhase phase, float dt) {
    if (phase != FramePhase::Animate) return;
    Compact();
    const float realDt = GetTime().unscaledDeltaTime;
    ticking = true;
    // Tweens that callbacks start during this loop wait for the next frame.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = At(order[i]);
        if (slot.alive) Update(slot, slot.ignoreTimeScale ? realDt : dt);
    }
    ticking = false;
    Compact();
}

void TweenSystem::OnSceneUnload() {
    for (uint32_t index : order) {
        Slot& slot = At(index);
        if (slot.alive && slot.target.IsSet() && !slot.target.Get()) Discard(slot);
    }
    Compact();
}

void TweenSystem::Update(Slot& slot, float dt) {
    if (slot.target.IsSet() && !slot.target.Get()) {
        Discard(slot);
        return;
    }
    double step = dt;
    if (slot.delay > 0) {
        slot.delay -= dt;
        if (slot.delay > TIME_EPSILON) return;
        // What is left of the frame after the delay goes into the first play.
        step = slot.delay < 0 ? -static_cast<double>(slot.delay) : 0.0;
        slot.delay = 0;
    }
    if (!slot.started) {
        slot.started = true;
        BeginChannel(slot.channel, slot.relative);
    }
    if (slot.duration < TIME_EPSILON) {
        Finish(slot);
        return;
    }
    slot.elapsed += step;
    if (slot.elapsed + TIME_EPSILON >= slot.duration) {
        const double ended = std::floor((slot.elapsed + TIME_EPSILON) / slot.duration);
        if (slot.plays != INFINITE_LOOPS && ended >= slot.plays - slot.playsDone) {
            slot.playsDone = slot.plays;
            Finish(slot);
            return;
        }
        slot.playsDone += static_cast<int>(ended);
        slot.elapsed -= ended * slot.duration;
        // A play that ended within the tolerance starts the next one exactly at its start.
        if (slot.elapsed < TIME_EPSILON) slot.elapsed = 0;
    }
    const float t = static_cast<float>(slot.elapsed) * slot.inverseDuration;
    // A yoyo play going back retraces the forward curve in reverse.
    const bool backward = slot.loopType == LoopType::Yoyo && slot.playsDone % 2 == 1;
    ApplyChannel(slot.channel, Evaluate(slot.ease, backward ? 1 - t : t), backward);
    if (slot.hasUpdateAction) slot.onUpdate();
}

void TweenSystem::Finish(Slot& slot) {
    // Marked ended first, so that the callbacks below may kill or complete it harmlessly.
    Discard(slot);
    // An even number of yoyo plays ends back on the start value; endless loops end on the end value.
    const bool atStart = slot.loopType == LoopType::Yoyo && slot.plays > 0 && slot.plays % 2 == 0;
    ApplyChannel(slot.channel, atStart ? 0.0f : 1.0f, atStart);
    if (slot.hasUpdateAction) slot.onUpdate();
    std::function<void()> action = std::move(slot.onComplete);
    slot.onComplete = nullptr;
    if (action) action();
}

void TweenSystem::CompleteNow(Slot& slot) {
    if (slot.target.IsSet() && !slot.target.Get()) {
        Discard(slot);
        return;
    }
    if (!slot.started) {
        slot.started = true;
        BeginChannel(slot.channel, slot.relative);
    }
    if (slot.plays > 0) slot.playsDone = slot.plays;
    Finish(slot);
}

TweenSystem::Slot* TweenSystem::Resolve(const Tween& tween, TweenSystem** system) {
    if (tween.system == 0) return nullptr;
    for (TweenSystem* s : Systems()) {
        if (s->serial != tween.system) continue;
        if (tween.index >= s->slotCount) return nullptr;
        Slot& slot = s->At(tween.index);
        if (!slot.alive || slot.generation != tween.generation) return nullptr;
        // A tween whose target is gone counts as discarded at once, not only at its next update.
        if (slot.target.IsSet() && !slot.target.Get()) {
            s->Discard(slot);
            return nullptr;
        }
        if (system) *system = s;
        return &slot;
    }
    return nullptr;
}

}  // namespace engine
