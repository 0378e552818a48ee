// A camera's map read once gives the camera's own figures to the last bit, so
// labels placed through it land where they always did.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/camera/CameraSnapshot.h"

TEST(CameraSnapshot, MapsEveryPointAsTheCameraDoes) {
    engine::Camera::SetScreenSize(390, 844);
    engine::World world;
    engine::SceneObject* eye = world.CreateObject("Race Camera");
    eye->transform.SetPosition({1.5f, 7, -9});
    eye->transform.LookAt({0.3f, 0, 4});
    engine::Camera* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 47;
    const engine::CameraSnapshot snapshot(*camera);
    const engine::Vec3 points[] = {
        {0, 0, 0},        // in view
        {0.3f, 0, 4},     // the point looked at
        {40, -3, 2},      // off the screen's side
        {1.5f, 7, -12},   // behind the camera
        {1.5f, 7, -9},    // the camera's own position
        {-2, 9.25f, 30},  // far ahead
    };
    for (const engine::Vec3& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << " " << point.y << " " << point.z);
        const engine::Vec3 expected = camera->WorldToViewportPoint(point);
        const engine::Vec3 got = snapshot.WorldToViewportPoint(point);
        EXPECT_EQ(got.x, expected.x);
        EXPECT_EQ(got.y, expected.y);
        EXPECT_EQ(got.z, expected.z);
    }
    engine::Camera::SetScreenSize(1080, 1920);
}
