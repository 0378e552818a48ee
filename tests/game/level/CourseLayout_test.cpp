/*
 * Lays planks along hand-made tracks and compares their number and positions with the layout
 * formulas. The helper owns a world with a game manager and builds tracks in the child order the
 * layout relies on. Tests fill the manager's level list and intervals, call the layout once and
 * read the planks from each track's holder.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "level/GameManager.h"
#include "level/TrackInVironment.h"

namespace {

struct Course {
    Course() { game = world.CreateObject("GameManager")->AddComponent<GameManager>(); }
    // A track object: entry point, plank holder, and a centre for circles.
    engine::SceneObject* Track(const std::string& name) {
        // Child order matters: the entry is child 0 and the holder child 1, which is how Holder
        // finds it. Further children, such as a circle's centre, have to be added afterwards.
        engine::SceneObject* track = world.CreateObject(name);
        world.CreateObject("Entry", track);
        world.CreateObject("Holder", track);
        return track;
    }
    engine::SceneObject& Holder(engine::SceneObject* track) { return track->transform.GetChild(1)->Object(); }
    engine::World world;
    GameManager* game = nullptr;
};

TEST(CourseLayout, StraightTracksGetTheirSlotCount) {
    Course c;
    c.game->bridgePrefab.name = "Bridge";
    c.game->bridgeInterval = {0, 0, 1.2f};
    engine::SceneObject* a = c.Track("A");
    engine::SceneObject* b = c.Track("B");
    engine::SceneObject* d = c.Track("D");
    c.game->partWithLevelList.resize(2);
    c.game->partWithLevelList[0].partWithTarcks = {a, b};
    c.game->partWithLevelList[1].partWithTarcks = {d};
    // One count for each level, applied to every track in it: A and B in the first level both get
    // 3 planks, and D gets 5.
    c.game->partBridgeCountToDestination = {3, 5};
    c.game->InitCreateEnvBridge();
    EXPECT_EQ(c.Holder(a).transform.ChildCount(), 3);
    EXPECT_EQ(c.Holder(b).transform.ChildCount(), 3);
    EXPECT_EQ(c.Holder(d).transform.ChildCount(), 5);
    for (int k = 0; k < 5; ++k) {
        // The first plank lies at the holder's origin and the others follow at 1.2 steps, so five
        // planks end at 4.8.
        EXPECT_NEAR(c.Holder(d).transform.GetChild(k)->LocalPosition().z, 1.2f * k, 1e-5) << k;
    }
}

TEST(CourseLayout, CirclesFollowTheirSweepAndStep) {
    const struct {
        float total;
        float step;
        int planks;
    } cases[] = {{90, 30, 3}, {360, 18, 20}, {0, 18, 0}, {-10, 18, 0}, {100, 30, 4}};
    for (const auto& k : cases) {
        Course c;
        c.game->bridgePrefab.name = "Bridge";
        c.game->radius = 2;
        c.game->bridgeCircleInterval = {1, 0.5f, 1};
        engine::SceneObject* ring = c.Track("Ring");
        engine::SceneObject* centre = c.world.CreateObject("Centre", ring);
        centre->transform.SetLocalPosition({1, 0, 4});
        auto* circle = ring->AddComponent<TrackInVironment>();
        circle->circleCenterPos = centre;
        circle->totalAngle = k.total;
        circle->angleInterval = k.step;
        c.game->partWithLevelList.resize(1);
        c.game->partWithLevelList[0].circleRoad = true;
        c.game->partWithLevelList[0].partWithTarcks = {ring};
        c.game->InitCreateEnvBridge();
        // Asserted before the loop, since GetChild is then called for each expected plank.
        ASSERT_EQ(c.Holder(ring).transform.ChildCount(), k.planks) << k.total << "/" << k.step;
        for (int i = 0; i < k.planks; ++i) {
            const float angle = i * k.step;
            // The value 3.14 has to match the layout's own. At 342 degrees the full value of pi
            // would move a plank by up to about 0.006, well over the tolerance of 1e-4.
            const float theta = angle * 3.14f / 180;
            const engine::Transform& plank = *c.Holder(ring).transform.GetChild(i);
            // The circle is centred on (1, 0, 4) with radius 2, so plank 0 is at (3, 0, 4). With a
            // 30 degree step, plank 1 is near (2.73, 0.5, 5).
            EXPECT_NEAR(plank.LocalPosition().x, 1 + 2 * std::cos(theta), 1e-4);
            EXPECT_NEAR(plank.LocalPosition().y, 0.5f * i, 1e-4) << "a spiral climbs one rise per plank";
            EXPECT_NEAR(plank.LocalPosition().z, 4 + 2 * std::sin(theta), 1e-4);
            const float yaw = plank.LocalEulerAngles().y;
            // Yaw may be read back as -30 or as 330 for the same turn. Adding the angle and 720
            // gives 720 or 1080, and both leave 0 after dividing by 360.
            EXPECT_NEAR(std::fmod(yaw + angle + 720, 360), 0, 1e-2) << "turned by minus the angle";
        }
    }
}

}  // namespace
