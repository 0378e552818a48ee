/*
 * Checks the conversion between Euler degrees and quaternions, and how local values turn into
 * world values along a parent chain. A fixture sets up one parent that is moved, turned and
 * scaled, and tests that hang children under it have expected numbers worked out from that pose,
 * so changing the pose breaks them. Comparisons of positions and turns go through two tolerance
 * helpers, while the last test looks for changes far smaller than that tolerance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Two rotations are the same turn if they rotate the axes alike.
void ExpectSameTurn(const Quat& a, const Quat& b) {
    // Quaternions q and -q are the same turn, so their components can't be compared directly. Two
    // axes are enough, since a rotation fixes the third once X and Z are placed.
    ExpectNear(a * Vec3(1, 0, 0), b * Vec3(1, 0, 0));
    ExpectNear(a * Vec3(0, 0, 1), b * Vec3(0, 0, 1));
}

class Transform_test : public ::testing::Test {
protected:
    Transform_test() {
        // The parent has no parent of its own, so its local values are also its world values: a
        // child at local (0, 0, 1) lands at x = 10 + 2 * 1 = 12.
        parent = world.CreateObject("parent");
        parent->transform.SetLocalPosition({10, 0, 0});
        parent->transform.SetLocalEulerAngles({0, 90, 0});
        parent->transform.SetLocalScale({2, 2, 2});
    }
    World world;
    SceneObject* parent;
};

}  // namespace

TEST_F(Transform_test, EulerDegreesRoundTripInTheUsualRange) {
    const Vec3 cases[] = {{0, 0, 0}, {0, 180, 0}, {30, 45, 60}, {0, 270, 0}, {350, 10, 0}, {0, 0, 90}};
    for (const Vec3& e : cases) {
        const Vec3 back = EulerFromQuat(QuatFromEuler(e));
        // Different angle triples can describe one turn, so the result is turned back into a
        // quaternion and not compared with e itself.
        ExpectSameTurn(QuatFromEuler(back), QuatFromEuler(e));
        EXPECT_GE(back.y, 0);
        EXPECT_LT(back.y, 360);
    }
    ExpectNear(EulerFromQuat(QuatFromEuler({0, -90, 0})), {0, 270, 0});
    // Yaw of 90 turns forward (+Z) to +X.
    ExpectNear(QuatFromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
}

TEST_F(Transform_test, ChildWorldValuesFollowTheParentChain) {
    SceneObject* child = world.CreateObject("child", parent);
    child->transform.SetLocalPosition({0, 0, 1});
    // Parent yaw 90 maps local +Z to world +X, scaled by 2.
    ExpectNear(child->transform.Position(), {12, 0, 0});
    // The world offset from the parent is (0, 4, 0); yaw leaves Y alone and the scale of 2 halves
    // it, giving local y = 2.
    child->transform.SetPosition({10, 4, 0});
    ExpectNear(child->transform.LocalPosition(), {0, 2, 0});
    ExpectNear(child->transform.LossyScale(), {2, 2, 2});
}

TEST_F(Transform_test, ReparentingKeepsWorldOrLocalValues) {
    SceneObject* a = world.CreateObject("a");
    a->transform.SetLocalPosition({1, 2, 3});
    a->transform.SetLocalEulerAngles({0, 45, 0});
    // With true the world pose is kept, so the local scale has to become 0.5 to cancel the
    // parent's 2.
    a->transform.SetParent(&parent->transform, true);
    ExpectNear(a->transform.Position(), {1, 2, 3});
    ExpectSameTurn(a->transform.Rotation(), QuatFromEuler({0, 45, 0}));
    ExpectNear(a->transform.LossyScale(), {1, 1, 1});

    SceneObject* b = world.CreateObject("b");
    b->transform.SetLocalPosition({0, 0, 1});
    b->transform.SetParent(&parent->transform, false);
    ExpectNear(b->transform.LocalPosition(), {0, 0, 1});
    ExpectNear(b->transform.Position(), {12, 0, 0});
}

TEST_F(Transform_test, ChildrenAreOrderedAndFoundByIndexOrPath) {
    SceneObject* holder = world.CreateObject("Holder", parent);
    for (const char* name : {"Plank 0", "Plank 1", "Plank 2"}) world.CreateObject(name, holder);
    ASSERT_EQ(holder->transform.ChildCount(), 3);
    EXPECT_EQ(holder->transform.GetChild(1)->Object().name, "Plank 1");
    EXPECT_EQ(holder->transform.GetChild(3), nullptr);
    EXPECT_EQ(parent->transform.Find("Holder/Plank 2"), holder->transform.GetChild(2));
    // Moving a child to the front shifts the others back by one, so index 0 now holds the plank
    // that was last.
    holder->transform.GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(holder->transform.GetChild(0)->Object().name, "Plank 2");
    // A transform cannot move under its own child.
    parent->transform.SetParent(&holder->transform);
    EXPECT_EQ(parent->transform.Parent(), nullptr);
}

TEST_F(Transform_test, LookAtPointsForwardAtTheTarget) {
    SceneObject* a = world.CreateObject("a");
    a->transform.LookAt({5, 0, 0});
    ExpectNear(a->transform.Forward(), {1, 0, 0});
    ExpectNear(a->transform.EulerAngles(), {0, 90, 0});
}

TEST_F(Transform_test, SettingTheValueHeldIsNoMoveButAnyOtherBitsAre) {
    SceneObject* child = world.CreateObject("child");
    child->transform.SetParent(&parent->transform, false);
    child->transform.SetLocalPosition({1, 0, 2});
    const Vec3 before = child->transform.Position();
    child->transform.MarkSeen();
    // The parent is the one being set, and both it and its child must report the result. The last
    // two rows show that the check is on bits: 1e-6 is below the helpers' tolerance, and -0
    // compares equal to 0 as a float.
    const struct {
        const char* what;
        std::function<void()> set;
        bool moves;
    } cases[] = {
        {"the same local position", [&] { parent->transform.SetLocalPosition({10, 0, 0}); }, false},
        {"the same turn", [&] { parent->transform.SetLocalEulerAngles({0, 90, 0}); }, false},
        {"the same scale", [&] { parent->transform.SetLocalScale({2, 2, 2}); }, false},
        {"the same world position", [&] { parent->transform.SetPosition({10, 0, 0}); }, false},
        {"a position a hair away", [&] { parent->transform.SetLocalPosition({10, 0, 1e-6f}); }, true},
        {"0 written as -0", [&] { parent->transform.SetLocalPosition({10, -0.0f, 0}); }, true},
    };
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(child->transform.MovedSinceSeen(), c.moves) << c.what;
        EXPECT_EQ(parent->transform.MovedSinceSeen(), c.moves) << c.what;
        // Putting the position back is itself a move after a row that changed it, so the mark has
        // to come after it.
        parent->transform.SetLocalPosition({10, 0, 0});
        child->transform.MarkSeen();
    }
    ExpectNear(child->transform.Position(), before);
}
