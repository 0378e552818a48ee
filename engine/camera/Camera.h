#pragma once
// The rendering camera: a perspective projection from its object's
// transform. The screen size comes from the platform (headless: 1080x1920).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Color background{0.55f, 0.75f, 0.95f, 1};

    // The camera that renders the scene: the first enabled one tagged
    // "MainCamera" (nullptr when there is none).
    static Camera* Main();

    // Width over height of the screen.
    static float Aspect();
    static void SetScreenSize(float width, float height);
    static Vec2 ScreenSize();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // (0, 0) bottom-left to (1, 1) top-right; z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
};

}  // namespace engine
