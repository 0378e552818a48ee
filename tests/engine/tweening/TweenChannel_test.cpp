/*
 * Walks and turns one transform with tweens and checks where it stands and faces after a counted
 * number of frames. A fixture holds a world with a single object; a test starts a path or look-at
 * tween on that object's transform, steps the world by fixed frame times and reads position or
 * Euler angles back. A tween plays on in the world without its handle, so one that is checked
 * half-way is killed before another starts on the same transform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tweening/Tweening.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60;

void ExpectNear(const Vec3& actual, const Vec3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TweenPath_test : public ::testing::Test {
protected:
    TweenPath_test() { walker = &world.CreateObject("walker")->transform; }
    void RunFrames(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    World world;
    Transform* walker;
};

}  // namespace

// A walk over m points lasts exactly m x moveSpeed seconds, whatever the distances.
TEST_F(TweenPath_test, WalkLastsItsDurationWhateverTheDistances) {
    struct Case {
        std::vector<Vec3> points;
        float moveSpeed;
    };
    // The second walk has a single leg, and the third repeats a point, which gives a leg of length
    // zero.
    const Case cases[] = {
        {{{0.5f, 0, 0}, {0.5f, 0, 7}, {-3, 0, 7}, {-3, 2, 7}}, 0.3f},
        {{{40, 0, 0}}, 0.5f},
        {{{1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points.size() << " points");
        walker->SetPosition({0, 0, 0});
        int completions = 0;
        const float duration = c.points.size() * c.moveSpeed;
        // Adding 0.5 rounds to the nearest frame, since the float product may fall just under a
        // whole number: 4 points x 0.3 s is 1.2 s, or 72 frames.
        const int frames = static_cast<int>(duration * 60 + 0.5f);
        Tween walk = TweenPath(*walker, c.points, duration).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Stopping one frame short catches a walk that ends early; the frame after it catches one
        // that ends late.
        RunFrames(frames - 1);
        EXPECT_TRUE(walk.IsActive());
        EXPECT_NE(walker->Position(), c.points.back());
        world.Frame(FRAME);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(walker->Position(), c.points.back());
    }
}

TEST_F(TweenPath_test, EasedTimeIsTheShareOfThePathLength) {
    struct Case {
        Ease ease;
        float time;
        Vec3 expected;
    };
    // The path is 1 long to the corner, then 3 more: 4 in all.
    const Case cases[] = {
        {Ease::Linear, 0.125f, {0.5f, 0, 0}},
        {Ease::Linear, 0.5f, {1, 0, 1}},
        {Ease::OutQuad, 0.5f, {1, 0, 2}},  // the default curve: 3/4 of the length
        {Ease::InQuad, 0.5f, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EaseName(c.ease) << " at " << c.time);
        walker->SetPosition({0, 0, 0});
        Tween walk = TweenPath(*walker, {{1, 0, 0}, {1, 0, 3}}, 1).SetEase(c.ease);
        // Steps of 1/8 s keep the times exact: 0.5 s is 4 frames. OutQuad then gives 0.75 of 4, so
        // 1 to the corner and 2 beyond it.
        RunFrames(static_cast<int>(c.time * 8), 0.125f);
        ExpectNear(walker->Position(), c.expected);
        walk.Kill();
    }
}

TEST_F(TweenPath_test, LookAheadFacesTheWayTheWalkGoes) {
    PathDef def;
    def.lookAhead = 0.01f;
    TweenPath(*walker, {{10, 0, 0}, {10, 0, -10}}, 2, def).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(walker->EulerAngles().y, 90, 1e-3f);  // along +X
    // One second in, the walker stands on the corner, so the point ahead already lies on the
    // second leg.
    RunFrames(30);
    EXPECT_NEAR(walker->EulerAngles().y, 180, 1e-3f);  // along -Z
    RunFrames(60);
    // At the end nothing lies ahead: the last facing stays.
    EXPECT_NEAR(walker->EulerAngles().y, 180, 1e-3f);

    // No look-ahead leaves the rotation alone.
    walker->SetRotation(QuatFromEuler({0, 30, 0}));
    TweenPath(*walker, {{0, 0, 0}}, 1);
    RunFrames(60);
    EXPECT_NEAR(walker->EulerAngles().y, 30, 1e-3f);
}

TEST_F(TweenPath_test, LockedAxesKeepTheirValueOnASlope) {
    PathDef def;
    def.lookAhead = 0.05f;
    walker->SetPosition({0, 0, 0});
    Tween up = TweenPath(*walker, {{0, 5, 5}}, 1, def).SetEase(Ease::Linear);
    RunFrames(30);
    // Rising 5 over 5 is 45 degrees, and upward pitch is negative: 360 - 45 = 315.
    EXPECT_NEAR(walker->EulerAngles().x, 315, 1e-2f);  // pitched up the slope
    up.Kill();

    walker->SetPosition({0, 0, 0});
    // A locked axis keeps the value it has, so the pitch left by the first walk must go before the
    // second starts.
    walker->SetRotation(QuatFromEuler({0, 0, 0}));
    def.lockX = def.lockZ = true;
    TweenPath(*walker, {{5, 5, 0}}, 1, def).SetEase(Ease::Linear);
    RunFrames(30);
    ExpectNear(walker->EulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST_F(TweenPath_test, RelativeWaypointsAreOffsetsFromTheStart) {
    walker->SetPosition({5, 1, 5});
    // Both offsets count from the start, not from the point before; chained, they would end at (7,
    // 1, 6).
    TweenPath(*walker, {{1, 0, 0}, {1, 0, 1}}, 1).SetRelative();
    RunFrames(60);
    EXPECT_EQ(walker->Position(), Vec3(6, 1, 6));
}

TEST_F(TweenPath_test, LookAtTurnsTowardsThePointAsSeenAtTheStart) {
    TweenLookAt(*walker, {10, 0, 0}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(walker->EulerAngles().y, 45, 1e-3f);
    // Moving now does not change where the turn ends.
    walker->SetPosition({20, 0, 0});
    // Seen from (20, 0, 0) the point lies the other way, so a turn that aimed again would not end
    // at 90.
    RunFrames(30);
    EXPECT_NEAR(walker->EulerAngles().y, 90, 1e-3f);

    // A locked pitch stays level although the point is above.
    walker->SetPosition({0, 0, 0});
    LookAtDef level;
    level.lockX = true;
    TweenLookAt(*walker, {0, 10, -10}, 0.5f, level);
    RunFrames(30);
    ExpectNear(walker->EulerAngles(), {0, 180, 0}, 1e-2f);
}
