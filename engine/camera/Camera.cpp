#include "engine/camera/Camera.h"

#include "engine/camera/CameraSnapshot.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

namespace engine {

namespace {

Vec2& Screen() {
    static Vec2 size{1080, 1920};
    return size;
}

}  // namespace

// The first object, in creation order, tagged "MainCamera" whose first camera
// is active and enabled. The world's tag index holds the tagged objects (one
// or two in a scene), so activity and enabling are read as they stand.
Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (const SceneObject* object : world->Tagged("MainCamera")) {
        if (object->IsDestroying()) continue;
        Camera* first = object->GetComponent<Camera>();
        if (first && first->IsActiveAndEnabled()) return first;
    }
    return nullptr;
}

float Camera::Aspect() { return Screen().y > 0 ? Screen().x / Screen().y : 1; }

void Camera::SetScreenSize(float width, float height) { Screen() = Vec2(width, height); }

Vec2 Camera::ScreenSize() { return Screen(); }

// Left-handed, +Z forward: the view looks down the camera's forward axis.
Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return glm::lookAtLH(t.Position(), t.Position() + t.Forward(), t.Up());
}

Mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const { return CameraSnapshot(*this).WorldToViewportPoint(world); }

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return Vec3(v.x * Screen().x, v.y * Screen().y, v.z);
}

ENGINE_REGISTER_COMPONENT(Camera) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("background", &Camera::background);
}

}  // namespace engine
