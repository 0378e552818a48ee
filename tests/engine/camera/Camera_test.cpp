/*
 * Checks the camera's projection, the choice of the main camera, and virtual cameras steering it.
 * Camera::Main() is found through the MainCamera tag, so the tests tag an object before expecting
 * it. Virtual cameras do not render here: a frame update copies the live one's pose onto the main
 * camera's transform, which is why those checks follow world.Frame.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"

namespace {

TEST(Camera, ViewportPointsOfCentreAndCorners) {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::Main(), camera);
    const engine::Vec3 centre = camera->WorldToViewportPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5);
    // The z of a viewport point is the depth in front of the camera in world units, not a 0 to 1
    // value.
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // The top edge of the view at distance 10 is 10 * tan(30 degrees) up.
    const float top = 10 * std::tan(glm::radians(30.0f));
    // The 30 degrees are half of the vertical field of view, so the width follows from the height
    // times the aspect ratio.
    const engine::Vec3 topRight = camera->WorldToViewportPoint({top * engine::Camera::Aspect(), top, 10});
    EXPECT_NEAR(topRight.x, 1, 1e-4);
    EXPECT_NEAR(topRight.y, 1, 1e-4);
    object->transform.SetEulerAngles({0, 90, 0});
    const engine::Vec3 right = camera->WorldToViewportPoint({10, 0, 0});
    EXPECT_NEAR(right.x, 0.5f, 1e-4) << "turned to +X, the camera sees +X at the centre";
}

// The main camera comes from the world's tag index: it follows retagging,
// enabling, activity and destruction, and the earliest created one wins.
TEST(Camera, MainCameraFollowsTagsActivityAndDestruction) {
    engine::World world;
    engine::SceneObject* later = nullptr;
    engine::SceneObject* first = world.CreateObject("First");
    auto* firstCamera = first->AddComponent<engine::Camera>();
    later = world.CreateObject("Later");
    later->SetTag("MainCamera");
    auto* laterCamera = later->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), laterCamera);
    first->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), firstCamera) << "tagged after, but created first";
    // The tag lookup lists objects in creation order too, not in the order they were tagged.
    EXPECT_EQ(world.FindWithTag("MainCamera"), (std::vector<engine::SceneObject*>{first, later}));
    firstCamera->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), laterCamera);
    // Enabled again before deactivating the object, so the next check depends on activity alone.
    firstCamera->SetEnabled(true);
    first->SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), laterCamera);
    first->SetActive(true);
    first->SetTag("Untagged");
    EXPECT_EQ(engine::Camera::Main(), laterCamera);
    EXPECT_EQ(world.FindWithTag("MainCamera"), std::vector<engine::SceneObject*>{later});
    EXPECT_EQ(world.FindWithTag("Untagged"), std::vector<engine::SceneObject*>{first});
    first->SetTag("MainCamera");
    // Destroy only marks the object until the frame ends. Main() must skip it at once, while the
    // tag list is checked after the frame that removes it.
    engine::Destroy(first);
    EXPECT_EQ(engine::Camera::Main(), laterCamera) << "one being destroyed no longer counts";
    world.Frame(1 / 60.0f);
    EXPECT_EQ(world.FindWithTag("MainCamera"), std::vector<engine::SceneObject*>{later});
    // Removal is immediate here, so the tag index has to be empty without another frame.
    world.DestroyImmediate(later);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    EXPECT_TRUE(world.Tagged("MainCamera").empty());
}

TEST(Camera, LiveVirtualCameraDrivesTheMainCamera) {
    engine::World world;
    engine::SceneObject* main = world.CreateObject("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    engine::SceneObject* target = world.CreateObject("Player");
    target->transform.SetPosition({3, 0, 0});
    engine::SceneObject* race = world.CreateObject("Race Cam");
    auto* raceCam = race->AddComponent<engine::VirtualCamera>();
    raceCam->follow = target;
    raceCam->lookAt = target;
    raceCam->followOffset = {0, 5, -8};
    engine::SceneObject* ceremony = world.CreateObject("Ceremony Cam");
    ceremony->transform.SetPosition({0, 2, 20});
    ceremony->AddComponent<engine::VirtualCamera>();
    // Leaves the race camera as the only candidate for the first frame.
    ceremony->SetActive(false);

    world.Frame(1 / 60.0f);
    // Target (3, 0, 0) plus offset (0, 5, -8), reached exactly within a single frame.
    EXPECT_EQ(main->transform.Position(), engine::Vec3(3, 5, -8));
    const engine::Vec3 ahead = main->transform.Forward();
    // From (3, 5, -8) to the target at (3, 0, 0) the direction is (0, -5, 8). The dot product of
    // two unit vectors is 1 when they point the same way.
    EXPECT_NEAR(glm::dot(ahead, glm::normalize(engine::Vec3(0, -5, 8))), 1, 1e-4) << "looks at the target";

    race->SetActive(false);
    ceremony->SetActive(true);
    world.Frame(1 / 60.0f);
    // With no follow target, the ceremony camera's own position is used, and the switch is
    // complete after one frame.
    EXPECT_EQ(main->transform.Position(), engine::Vec3(0, 2, 20));
    // The ceremony camera stays active, so both now compete and the later activation decides.
    race->SetActive(true);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(engine::Brain(&world).Live(), raceCam) << "with equal priorities the one activated last is live";
}

}  // namespace
