#include "engine/tweening/TweenChannel.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Facing needs a direction longer than this (world units).
constexpr float MIN_LOOK_DISTANCE = 1e-5f;

// Both ends are returned as stored, not recomputed, so a tween lands on its
// end value to the last bit.
template <class T>
T Mix(const T& from, const T& to, float e) {
    if (e == 0.0f) return from;
    if (e == 1.0f) return to;
    return from + (to - from) * e;
}

Color Mix(const Color& from, const Color& to, float e) {
    if (e == 0.0f) return from;
    if (e == 1.0f) return to;
    return LerpColor(from, to, e);
}

// Shortest arc; eased shares beyond 0..1 (Back, Elastic) overshoot the turn.
Quat Mix(const Quat& from, const Quat& to, float e) {
    if (e == 0.0f) return from;
    if (e == 1.0f) return to;
    return glm::normalize(glm::slerp(from, to, e));
}

template <class T>
T Offset(const T& start, const T& offset) {
    return start + offset;
}

Color Offset(const Color& start, const Color& offset) {
    return {start.r + offset.r, start.g + offset.g, start.b + offset.b, start.a + offset.a};
}

// A relative turn is applied after the start rotation, about the object's own axes.
Quat Offset(const Quat& start, const Quat& offset) { return glm::normalize(start * offset); }

template <class T>
void Begin(ValueChannel<T>& c, bool relative) {
    c.from = c.get ? c.get() : T{};
    c.to = relative ? Offset(c.from, c.value) : c.value;
}

void Begin(PathChannel& c, bool relative) {
    const Vec3 start = c.transform->Position();
    c.points[0] = start;
    if (relative) {
        for (size_t i = 1; i < c.points.size(); ++i) c.points[i] += start;
    }
    c.distances.resize(c.points.size());
    c.distances[0] = 0;
    for (size_t i = 1; i < c.points.size(); ++i) {
        c.distances[i] = c.distances[i - 1] + glm::length(c.points[i] - c.points[i - 1]);
    }
}

void Begin(LookAtChannel& c, bool) {
    c.from = c.transform->Rotation();
    const Vec3 dir = c.point - c.transform->Position();
    c.to = c.from;
    if (glm::length(dir) > MIN_LOOK_DISTANCE) {
        c.to = LockAxes(LookRotation(dir, c.def.up), c.from, c.def.lockX, c.def.lockY, c.def.lockZ);
    }
}

template <class T>
void Apply(ValueChannel<T>& c, float e, bool) {
    if (c.set) c.set(Mix(c.from, c.to, e));
}

void Apply(PathChannel& c, float e, bool backward) {
    const float progress = std::clamp(e, 0.0f, 1.0f);
    const Vec3 position = PathPoint(c, progress);
    c.transform->SetPosition(position);
    if (c.def.lookAhead <= 0) return;
    // Look the way the walk goes; at the very end there is nothing ahead, so
    // the last facing stays.
    const float ahead = backward ? progress - c.def.lookAhead : progress + c.def.lookAhead;
    const Vec3 dir = PathPoint(c, ahead) - position;
    if (glm::length(dir) <= MIN_LOOK_DISTANCE) return;
    const Quat look = LookRotation(dir, c.def.up);
    c.transform->SetRotation(LockAxes(look, c.transform->Rotation(), c.def.lockX, c.def.lockY, c.def.lockZ));
}

void Apply(LookAtChannel& c, float e, bool) { c.transform->SetRotation(Mix(c.from, c.to, e)); }

}  // namespace

void BeginChannel(Channel& channel, bool relative) {
    std::visit(
        [relative](auto& c) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, std::monostate>) Begin(c, relative);
        },
        channel);
}

void ApplyOtherChannel(Channel& channel, float eased, bool backward) {
    std::visit(
        [eased, backward](auto& c) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(c)>, std::monostate>) Apply(c, eased, backward);
        },
        channel);
}

Vec3 PathPoint(const PathChannel& path, float progress) {
    const std::vector<Vec3>& points = path.points;
    if (progress <= 0) return points.front();
    if (progress >= 1) return points.back();
    const float total = path.distances.back();
    if (total <= 0) return points.back();
    const float distance = progress * total;
    // The first point beyond `distance`; distances[0] is 0, so it is never the first.
    const auto it = std::upper_bound(path.distances.begin(), path.distances.end(), distance);
    if (it == path.distances.end()) return points.back();
    const size_t i = static_cast<size_t>(it - path.distances.begin());
    const float a = path.distances[i - 1];
    const float b = path.distances[i];
    return glm::mix(points[i - 1], points[i], (distance - a) / (b - a));
}

Quat LockAxes(const Quat& look, const Quat& current, bool lockX, bool lockY, bool lockZ) {
    if (!lockX && !lockY && !lockZ) return look;
    Vec3 euler = EulerFromQuat(look);
    const Vec3 kept = EulerFromQuat(current);
    if (lockX) euler.x = kept.x;
    if (lockY) euler.y = kept.y;
    if (lockZ) euler.z = kept.z;
    return QuatFromEuler(euler);
}

}  // namespace engine
