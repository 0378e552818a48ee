#pragma once
// What a tween writes to: one alternative per kind of tween. Internal to
// engine/tweening; TweenSystem keeps one channel per tween and drives it.
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tweening/PathDef.h"

namespace engine {

class Transform;

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(const T&)>;

// A value reached through a getter and a setter.
template <class T>
struct ValueChannel {
    // What every update reads first; the getter runs once.
    T from{};
    T to{};
    TweenSetter<T> set;
    TweenGetter<T> get;
    // As given: the end value, or the offset from the start when relative.
    T value{};
};

// A walk through waypoints, measured by distance along the path.
struct PathChannel {
    Transform* transform = nullptr;
    PathDef def;
    // The start position (read when the walk begins), then the waypoints.
    std::vector<Vec3> points;
    // Path distance from the start to each of `points`.
    std::vector<float> distances;
};

// A turn from the rotation at the start to one facing `point`.
struct LookAtChannel {
    Transform* transform = nullptr;
    Vec3 point{0, 0, 0};
    LookAtDef def;
    Quat from{1, 0, 0, 0};
    Quat to{1, 0, 0, 0};
};

using Channel = std::variant<std::monostate, ValueChannel<float>, ValueChannel<Vec2>, ValueChannel<Vec3>,
                             ValueChannel<Vec4>, ValueChannel<Color>, ValueChannel<Quat>, PathChannel, LookAtChannel>;

// Reads the start value; `relative` makes the given end an offset from it.
void BeginChannel(Channel& channel, bool relative);
// Every channel but a float value one (see ApplyChannel).
void ApplyOtherChannel(Channel& channel, float eased, bool backward);

// Writes the value at share `eased` of the change (exactly the start at 0 and
// the end at 1); `backward` is true while a yoyo play runs back.
inline void ApplyChannel(Channel& channel, float eased, bool backward) {
    // Float tweens are the bulk of a frame's tweens; they skip the general dispatch.
    if (auto* f = std::get_if<ValueChannel<float>>(&channel)) {
        if (!f->set) return;
        if (eased == 0.0f) {
            f->set(f->from);
        } else if (eased == 1.0f) {
            f->set(f->to);
        } else {
            f->set(f->from + (f->to - f->from) * eased);
        }
        return;
    }
    ApplyOtherChannel(channel, eased, backward);
}

// The point at share `progress` (clamped to 0..1) of the path's length.
Vec3 PathPoint(const PathChannel& path, float progress);
// `look` with the locked world Euler axes taken from `current`.
Quat LockAxes(const Quat& look, const Quat& current, bool lockX, bool lockY, bool lockZ);

}  // namespace engine
