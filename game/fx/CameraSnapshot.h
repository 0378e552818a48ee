#pragma once
// A camera's map from the scene to its viewport, read once for the many
// points a component maps in one frame: the same figures as
// Camera::WorldToViewportPoint, without building the view, projection and
// inverse matrices again for every point. Valid while the camera neither
// moves nor changes its lens or screen (within one component's update).
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

class CameraSnapshot {
public:
    explicit CameraSnapshot(const engine::Camera& camera);

    // As Camera::WorldToViewportPoint: x and y across the viewport (0 to 1),
    // z the depth in front of the camera in scene units.
    engine::Vec3 WorldToViewportPoint(const engine::Vec3& world) const;
    const engine::Camera& Source() const { return *camera; }

private:
    const engine::Camera* camera;
    engine::Mat4 viewProjection;
    engine::Mat4 worldToCamera;
};
