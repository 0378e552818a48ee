/*
 * Builds transform tweens by handing the tween system a getter, a setter, an end value and a
 * duration. The getter supplies the start value when the tween begins, and the setter then
 * receives each mixed value. Attaching the transform's object as target is what ties the tween's
 * life to it, so the pointer captured in the lambdas depends on that call. Look-at and path tweens
 * go to dedicated system functions instead, since they need more than one value mixed between two
 * ends.
 */
#include "engine/tweening/TransformTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/tweening/TweenSystem.h"

namespace engine {

// The lambdas hold the transform itself: the target check before every update
// makes sure it still exists when they run.

Tween TweenMove(Transform& transform, const Vec3& end, float duration) {
    Transform* t = &transform;
    return Tweens()
        .To([t] { return t->Position(); }, [t](const Vec3& v) { t->SetPosition(v); }, end, duration)
        .SetTarget(&transform.Object());
}

Tween TweenMoveY(Transform& transform, float endY, float duration) {
    Transform* t = &transform;
    // The whole position is read again on each write, so a sideways move made by other code
    // between updates survives. Capturing the position once would undo such moves.
    auto set = [t](const float& y) {
        Vec3 p = t->Position();
        p.y = y;
        t->SetPosition(p);
    };
    return Tweens().To([t] { return t->Position().y; }, set, endY, duration).SetTarget(&transform.Object());
}

Tween TweenLocalMove(Transform& transform, const Vec3& end, float duration) {
    Transform* t = &transform;
    return Tweens()
        .To([t] { return t->LocalPosition(); }, [t](const Vec3& v) { t->SetLocalPosition(v); }, end, duration)
        .SetTarget(&transform.Object());
}

Tween TweenLocalMoveY(Transform& transform, float endY, float duration) {
    Transform* t = &transform;
    auto set = [t](const float& y) {
        Vec3 p = t->LocalPosition();
        p.y = y;
        t->SetLocalPosition(p);
    };
    return Tweens().To([t] { return t->LocalPosition().y; }, set, endY, duration).SetTarget(&transform.Object());
}

// The Euler angles become a quaternion here, once, and the turn is mixed between quaternions. From
// a heading of 350 degrees to 10 it therefore turns 20 degrees, not 340.
Tween TweenRotate(Transform& transform, const Vec3& endEuler, float duration) {
    Transform* t = &transform;
    return Tweens()
        .To([t] { return t->Rotation(); }, [t](const Quat& q) { t->SetRotation(q); }, QuatFromEuler(endEuler),
            duration)
        .SetTarget(&transform.Object());
}

Tween TweenLocalRotate(Transform& transform, const Vec3& endEuler, float duration) {
    Transform* t = &transform;
    return Tweens()
        .To([t] { return t->LocalRotation(); }, [t](const Quat& q) { t->SetLocalRotation(q); },
            QuatFromEuler(endEuler), duration)
        .SetTarget(&transform.Object());
}

// When made relative, the end is added to the start scale, not multiplied: a start of 2 with an
// end of 1 finishes at 3.
Tween TweenScale(Transform& transform, const Vec3& end, float duration) {
    Transform* t = &transform;
    return Tweens()
        .To([t] { return t->LocalScale(); }, [t](const Vec3& s) { t->SetLocalScale(s); }, end, duration)
        .SetTarget(&transform.Object());
}

Tween TweenScale(Transform& transform, float end, float duration) {
    return TweenScale(transform, Vec3(end, end, end), duration);
}

Tween TweenLookAt(Transform& transform, const Vec3& worldPoint, float duration, const LookAtDef& def) {
    return Tweens().LookAt(transform, worldPoint, duration, def);
}

// The waypoints are taken by value and moved on, so the caller's own list can change or go away
// afterwards.
Tween TweenPath(Transform& transform, std::vector<Vec3> waypoints, float duration, const PathDef& def) {
    return Tweens().Path(transform, std::move(waypoints), duration, def);
}

}  // namespace engine
