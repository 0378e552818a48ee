/*
 * Combines the camera's matrices once at construction, so each point costs two matrix products and
 * a perspective divide.
 */
#include "engine/camera/CameraSnapshot.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace engine {

CameraSnapshot::CameraSnapshot(const Camera& camera)
    : camera(&camera),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      worldToCamera(camera.GetTransform().WorldToLocal()) {}

Vec3 CameraSnapshot::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = viewProjection * Vec4(world, 1);
    const float depth = Vec3(worldToCamera * Vec4(world, 1)).z;
    // A point in the camera's own plane maps to the viewport's centre, avoiding a division by
    // zero.
    if (clip.w == 0) return Vec3(0.5f, 0.5f, depth);
    return Vec3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth);
}

}  // namespace engine
