/*
 * Builds small worlds by hand, steps them at sixty frames a second and checks two follower
 * components and a camera switcher. The follower tests place a target and a follower, let a frame
 * run so the component can take its starting state, then compare transforms. The camera test
 * watches which camera objects are active after the current name changes.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "fx/CameraCubeFollowPlayer.h"
#include "fx/CameraManager.h"
#include "fx/EnemyParentFollowEne.h"

namespace {

constexpr float FRAME = 1 / 60.0f;

TEST(CameraRigs, FollowerKeepsItsWorldOffsetAndTakesTheTargetsRotation) {
    engine::World world;
    engine::SceneObject* target = world.CreateObject("Player");
    engine::SceneObject* follower = world.CreateObject("Follow");
    follower->transform.SetPosition({0, 0, -2});
    follower->AddComponent<CameraCubeFollowPlayer>()->followTarget = target;
    world.Frame(FRAME);
    engine::SceneObject* track = world.CreateObject("Track");
    target->transform.SetParent(&track->transform, true);
    target->transform.SetEulerAngles({0, 90, 0});
    target->transform.SetPosition({5, 0, 0});
    world.Frame(FRAME);
    // The offset (0, 0, -2) is added unturned to the target at (5, 0, 0), giving (5, 0, -2). Had
    // it turned with the target's 90 degree yaw, it would lie along x instead.
    EXPECT_NEAR(glm::distance(follower->transform.Position(), engine::Vec3(5, 0, -2)), 0, 1e-4);
    EXPECT_NEAR(follower->transform.EulerAngles().y, 90, 1e-2);
    EXPECT_EQ(follower->transform.Parent(), &track->transform) << "it joins the target's new parent";
}

TEST(CameraRigs, RivalFollowerZeroesItsRotationUnlessFollowingPlayerRe) {
    for (const char* name : {"Rival 1", "PlayerRe"}) {
        engine::World world;
        engine::SceneObject* target = world.CreateObject(name);
        engine::SceneObject* follower = world.CreateObject("Follow");
        // The 45 degree yaw is a marker: it survives for a target named PlayerRe and becomes 0 for
        // the other name.
        follower->transform.SetEulerAngles({0, 45, 0});
        follower->AddComponent<EnemyParentFollowEne>()->followTarget = target;
        for (int i = 0; i < 3; ++i) world.Frame(FRAME);
        EXPECT_NEAR(follower->transform.LocalEulerAngles().y, std::string(name) == "PlayerRe" ? 45 : 0, 1e-2) << name;
    }
}

TEST(CameraRigs, ManagerSwitchesCamerasByName) {
    engine::World world;
    CameraManager* manager = world.CreateObject("Cameras")->AddComponent<CameraManager>();
    engine::VirtualCamera* race = world.CreateObject("Race")->AddComponent<engine::VirtualCamera>();
    engine::VirtualCamera* ceremony = world.CreateObject("Ceremony")->AddComponent<engine::VirtualCamera>();
    manager->vcams = {{"Race", race}, {"Ceremony", ceremony}};
    // Written straight to the field, so it takes a frame to apply it, while SetCurVCamName below
    // acts at once.
    manager->curVCamName = "Nobody";
    world.Frame(FRAME);
    EXPECT_FALSE(race->GameObject().ActiveSelf());
    EXPECT_FALSE(ceremony->GameObject().ActiveSelf()) << "a name that lists no camera leaves every one off";
    manager->SetCurVCamName("Race");
    EXPECT_TRUE(race->GameObject().ActiveSelf());
    manager->SetCurVCamName("Missing");
    EXPECT_EQ(manager->CurVCamName(), "Missing");
    EXPECT_TRUE(race->GameObject().ActiveSelf()) << "an unlisted name changes nothing but the name";
    manager->SetCurVCamName("Ceremony");
    EXPECT_FALSE(race->GameObject().ActiveSelf());
    EXPECT_TRUE(ceremony->GameObject().ActiveSelf());
}

}  // namespace
