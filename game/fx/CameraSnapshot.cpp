/*
 * Multiplies the camera's matrices once, so each mapped point costs two matrix products.
 */
#include "fx/CameraSnapshot.h"

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

CameraSnapshot::CameraSnapshot(const engine::Camera& camera)
    : camera(&camera),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      worldToCamera(camera.GetTransform().WorldToLocal()) {}

engine::Vec3 CameraSnapshot::WorldToViewportPoint(const engine::Vec3& world) const {
    const engine::Vec4 clip = viewProjection * engine::Vec4(world, 1);
    const float depth = engine::Vec3(worldToCamera * engine::Vec4(world, 1)).z;
    // Avoids dividing by zero; the point is reported at the viewport's centre.
    if (clip.w == 0) return engine::Vec3(0.5f, 0.5f, depth);
    // Maps -1..1 to 0..1: a quotient of 0.5 becomes 0.75.
    return engine::Vec3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, depth);
}
