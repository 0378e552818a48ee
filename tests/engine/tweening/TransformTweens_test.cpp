/*
 * Steps a world by fixed time slices and checks where tweens have taken a transform, and what
 * becomes of them when their object is destroyed, their tweens are killed or the scene changes.
 * The fixture builds a parent and child whose world and local values differ. Tweens are registered
 * with the manager behind Tweens() and advance in World::Frame; the Tween values the tests keep
 * are handles that can still be asked about a tween that has ended.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/tweening/Tweening.h"

using namespace engine;

namespace {

// A power of two, so eight steps add up to exactly one second without rounding, and one-second
// tweens can be compared with EXPECT_EQ after RunFrames(8).
constexpr float DT = 0.125f;

// The tolerance is absolute and per component. Angles are not wrapped, so 360 would not match 0.
void ExpectNear(const Vec3& actual, const Vec3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TweenTransform_test : public ::testing::Test {
protected:
    TweenTransform_test() {
        parent = world.CreateObject("parent");
        parent->transform.SetLocalPosition({10, 0, 0});
        parent->transform.SetLocalEulerAngles({0, 90, 0});
        parent->transform.SetLocalScale({2, 2, 2});
        child = world.CreateObject("child", parent);
        // Local y 1 becomes world y 2 through the parent's scale, so a tween working in the wrong
        // space ends somewhere else.
        child->transform.SetLocalPosition({1, 1, 1});
    }
    void RunFrames(int n, float dt = DT) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    World world;
    SceneObject* parent;
    SceneObject* child;
};

}  // namespace

// The child sits under a moved, turned and scaled parent, so world and local
// shortcuts that mixed up their spaces would miss.
TEST_F(TweenTransform_test, ShortcutsReachTheirEndsInTheirOwnSpace) {
    struct Case {
        const char* what;
        std::function<Tween(Transform&)> start;
        std::function<void(const Transform&)> check;
    };
    // The resets in the loop bring the child back to this position, which is why MoveY can expect
    // its x and z.
    const Vec3 worldStart = child->transform.Position();
    const Case cases[] = {
        {"Move", [](Transform& t) { return TweenMove(t, {1, 2, 3}, 1); },
         [](const Transform& t) { ExpectNear(t.Position(), {1, 2, 3}); }},
        {"LocalMove", [](Transform& t) { return TweenLocalMove(t, {1, 2, 3}, 1); },
         [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, 3)); }},
        {"MoveY", [](Transform& t) { return TweenMoveY(t, 5, 1); },
         [&](const Transform& t) { ExpectNear(t.Position(), {worldStart.x, 5, worldStart.z}); }},
        {"LocalMoveY", [](Transform& t) { return TweenLocalMoveY(t, 5, 1); },
         [](const Transform& t) { EXPECT_EQ(t.LocalPosition(), Vec3(1, 5, 1)); }},
        {"Rotate", [](Transform& t) { return TweenRotate(t, {0, 45, 0}, 1); },
         [](const Transform& t) { ExpectNear(t.EulerAngles(), {0, 45, 0}, 1e-3f); }},
        {"LocalRotate", [](Transform& t) { return TweenLocalRotate(t, {30, 45, 0}, 1); },
         [](const Transform& t) { ExpectNear(t.LocalEulerAngles(), {30, 45, 0}, 1e-3f); }},
        {"Scale", [](Transform& t) { return TweenScale(t, Vec3(1, 2, 3), 1); },
         [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3(1, 2, 3)); }},
        {"Scale uniform", [](Transform& t) { return TweenScale(t, 3.0f, 1); },
         [](const Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3(3, 3, 3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform& t = child->transform;
        // The case before left its end values in place, and MoveY and LocalMoveY depend on the
        // axes they don't move.
        t.SetLocalPosition({1, 1, 1});
        t.SetLocalRotation(Quat(1, 0, 0, 0));
        t.SetLocalScale({1, 1, 1});
        c.start(t);
        RunFrames(8);
        c.check(t);
        // Each shortcut targets the transform's object.
        c.start(t);
        // The first tween has finished, so just the second is counted. Killing it also keeps it
        // from running on into the next case.
        EXPECT_EQ(Tweens().KillTweensOf(child), 1);
    }
}

TEST_F(TweenTransform_test, OneAxisTweensLeaveTheOtherAxesToOthers) {
    Transform& t = child->transform;
    TweenLocalMoveY(t, 5, 1).SetEase(Ease::Linear);
    for (int i = 1; i <= 4; ++i) {
        // Moves x and z between frames while the tween runs. The tween adds 1 to y per quarter
        // second, 2 after the first frame and 5 after the fourth, and must not write back x or z
        // from its start.
        t.SetLocalPosition({float(i), t.LocalPosition().y, -float(i)});
        world.Frame(0.25f);
        EXPECT_EQ(t.LocalPosition(), Vec3(float(i), 1 + i, -float(i)));
    }
    // Two one-axis tweens on the same object compose.
    Transform& root = parent->transform;
    TweenMoveY(root, 4, 1);
    // The setter reads y and z at the moment it writes, so it keeps what the other tween has just
    // done. The root goes from (10, 0, 0) to (8, 4, 0).
    TweenTo([&] { return root.Position().x; },
            [&](float x) { root.SetPosition({x, root.Position().y, root.Position().z}); }, 8.0f, 1);
    RunFrames(8);
    EXPECT_EQ(root.Position(), Vec3(8, 4, 0));
}

TEST_F(TweenTransform_test, GoneTargetDiscardsTheTweenSilently) {
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween move = TweenMove(child->transform, {5, 5, 5}, 1).OnComplete(count);
    // Lets the tween get under way, so it is a running one that loses its target.
    world.Frame(DT);
    world.Destroy(child);
    EXPECT_TRUE(move.IsActive());  // destruction waits for the end of the frame
    world.Frame(DT);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completions, 0);

    // Removed by an earlier tween's completion in the same update: the later
    // tweens on it must not touch it.
    SceneObject* doomed = world.CreateObject("doomed");
    // With duration 0 it completes in its first update, and being created first it does so before
    // the tweens below have had their turn.
    TweenTo([] { return 0.0f; }, [](float) {}, 1.0f, 0).OnComplete([&] { world.DestroyImmediate(doomed); });
    int writes = 0;
    Tween later[] = {
        TweenTo([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1).SetTarget(doomed).OnComplete(count),
        TweenMove(doomed->transform, {1, 0, 0}, 1).OnComplete(count),
        TweenPath(doomed->transform, {{1, 0, 0}, {2, 0, 0}}, 1, PathDef{0.1f}).OnComplete(count),
        TweenLookAt(doomed->transform, {0, 0, -5}, 1).OnComplete(count),
    };
    world.Frame(DT);
    for (Tween& t : later) {
        EXPECT_FALSE(t.IsActive());
        // Completing a tween that is already gone must do nothing, or the count below would rise.
        t.Complete();
    }
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTransform_test, KillTweensOfStopsOnlyThatObjectsTweens) {
    float free = 0;
    TweenMove(child->transform, {0, 9, 0}, 1);
    TweenScale(child->transform, 2.0f, 1);
    Tween other = TweenMove(parent->transform, {0, 9, 0}, 1);
    Tween untargeted = TweenTo([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1);
    world.Frame(DT);
    // The local position is compared because the parent's own tween goes on and carries the child
    // through the world.
    const Vec3 left = child->transform.LocalPosition();
    // The move and the scale; the parent's tween is not counted, though it moves the child too.
    EXPECT_EQ(Tweens().KillTweensOf(child), 2);
    world.Frame(DT);
    EXPECT_EQ(child->transform.LocalPosition(), left);
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(untargeted.IsActive());
}

TEST_F(TweenTransform_test, SceneLoadDropsTheSceneTweensAndKeepsUntargetedOnes) {
    // The loader gives back a builder that fills the new scene, here with one object, whatever
    // index is asked for.
    world.SetSceneLoader([](int) { return SceneBuilder([](World& w) { w.CreateObject("next"); }); });
    float free = 0;
    Tween onObject = TweenMove(child->transform, {0, 9, 0}, 1);
    Tween untargeted = TweenTo([&] { return free; }, [&](float v) { free = v; }, 1.0f, 1).SetEase(Ease::Linear);
    world.Frame(DT);
    ASSERT_TRUE(world.LoadSceneNow(1));
    world.Frame(DT);
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_TRUE(untargeted.IsActive());
    // Two frames of 0.125 s at linear ease: the load in between neither restarts the tween nor
    // adds time to it.
    EXPECT_EQ(free, 0.25f);
}
