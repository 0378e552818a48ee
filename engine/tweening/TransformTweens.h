#pragma once
// Tween shortcuts for a transform. Each targets the transform's object, so the
// tween is discarded silently once the object is gone. Tweens of one axis
// (MoveY, LocalMoveY) read the other axes afresh at every update and leave
// them to whoever else moves them.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tweening/PathDef.h"
#include "engine/tweening/Tween.h"

namespace engine {

// World position to `end`.
Tween TweenMove(Transform& transform, const Vec3& end, float duration);
// World height to `endY`.
Tween TweenMoveY(Transform& transform, float endY, float duration);
// Position in the parent to `end`.
Tween TweenLocalMove(Transform& transform, const Vec3& end, float duration);
// Height in the parent to `endY`.
Tween TweenLocalMoveY(Transform& transform, float endY, float duration);
// World rotation to Euler degrees `endEuler`, along the shortest arc (so a
// turn of 360 does nothing). Relative: turns by `endEuler` about the object's own axes.
Tween TweenRotate(Transform& transform, const Vec3& endEuler, float duration);
// Local rotation to Euler degrees `endEuler`; as TweenRotate otherwise.
Tween TweenLocalRotate(Transform& transform, const Vec3& endEuler, float duration);
// Local scale to `end`.
Tween TweenScale(Transform& transform, const Vec3& end, float duration);
// Local scale to `end` on every axis.
Tween TweenScale(Transform& transform, float end, float duration);
// Turns the world rotation to face `worldPoint`.
Tween TweenLookAt(Transform& transform, const Vec3& worldPoint, float duration, const LookAtDef& def = {});
// Walks from where the object is through `waypoints` in `duration` seconds in
// all (see TweenSystem::Path). Relative: waypoints are offsets from the start.
Tween TweenPath(Transform& transform, std::vector<Vec3> waypoints, float duration, const PathDef& def = {});

}  // namespace engine
