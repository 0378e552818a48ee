#pragma once
// A camera's map from the scene to its viewport, read once for the many
// points a component maps in one frame (Camera::WorldToViewportPoint maps
// through one made for its point), without building the view, projection
// and inverse matrices again for every point. Valid while the camera neither
// moves nor changes its lens or screen (within one component's update).
#include "engine/core/Math.h"

namespace engine {

class Camera;

class CameraSnapshot {
public:
    explicit CameraSnapshot(const Camera& camera);

    // As Camera::WorldToViewportPoint: x and y across the viewport (0 to 1),
    // z the depth in front of the camera in scene units.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    const Camera& Source() const { return *camera; }

private:
    const Camera* camera;
    Mat4 viewProjection;
    Mat4 worldToCamera;
};

}  // namespace engine
