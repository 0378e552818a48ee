/*
 * Poses a small jointed figure through an animator and a rig, and reads the joints back after
 * stepping the world. The animator decides which clip shows, and the rig turns the limbs to match
 * on each frame. The tests cover walking and idling, the return to rest after a long walk, a
 * switched-off animator, and a joint turned from outside. A changed flag or state only reaches the
 * joints once a frame has run, so each check follows a call to Seconds.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/World.h"

namespace {

// A figure: body bone with two legs and two arms, a head, posed by the
// controller's clips.
struct Figure {
    // The limbs are children of the body, so their positions are offsets from it: the head rests
    // 0.8 above the body, which itself stands at height 1. The checks on rest positions below rely
    // on these numbers.
    Figure() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {"IsWalking", "IsCarry"};
        controller->states = {{"Idle", "idle"}, {"Walk", "walk"}};
        engine::SceneObject* character = world.CreateObject("Character");
        animator = character->AddComponent<engine::Animator>();
        animator->controller = controller;
        body = world.CreateObject("Spine", character);
        body->transform.SetLocalPosition({0, 1, 0});
        auto part = [&](const char* name, engine::Vec3 at) {
            engine::SceneObject* o = world.CreateObject(name, body);
            o->transform.SetLocalPosition(at);
            return o;
        };
        head = part("Head", {0, 0.8f, 0});
        legLeft = part("Leg Left", {-0.2f, -0.2f, 0});
        legRight = part("Leg Right", {0.2f, -0.2f, 0});
        auto* rig = character->AddComponent<engine::PoseRig>();
        rig->body = body;
        rig->head = head;
        rig->legLeft = legLeft;
        rig->legRight = legRight;
        rig->armLeft = part("Arm Left", {-0.4f, 0.4f, 0});
        rig->armRight = part("Arm Right", {0.4f, 0.4f, 0});
        animator->Play("Idle");
    }
    // Signed degrees, -180 to 180.
    static float Pitch(const engine::SceneObject* o) {
        // Brings an angle such as 350 back as -10, so that opposite swings can be compared by
        // sign.
        const float x = engine::EulerFromQuat(o->transform.LocalRotation()).x;
        return x > 180 ? x - 360 : x;
    }
    void Seconds(float s) {
        // Runs whole frames of 0.02 s. Adding 0.5 before the cast rounds to the nearest count, as
        // a product such as 0.14 * 50 may land just under 7 and lose a frame.
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) world.Frame(0.02f);
    }
    engine::World world;
    engine::Animator* animator = nullptr;
    engine::SceneObject* body = nullptr;
    engine::SceneObject* head = nullptr;
    engine::SceneObject* legLeft = nullptr;
    engine::SceneObject* legRight = nullptr;
};

TEST(PoseRig, AWalkSwingsTheLegsAgainstEachOtherAndAnIdleOnlyBreathes) {
    Figure f;
    f.Seconds(0.5f);
    EXPECT_NEAR(Figure::Pitch(f.legLeft), 0, 1e-3) << "standing still";
    // The body may rise and sink a little while idle, so its height gets a tolerance where the
    // legs must be still.
    EXPECT_NEAR(f.body->transform.LocalPosition().y, 1, 0.02f);
    f.animator->SetBool("IsWalking", true);
    // Seven frames are about a quarter of a step, which lasts 1 / 1.7 s or 0.588 s, and by then
    // the legs have to be well apart.
    f.Seconds(0.14f);
    const float left = Figure::Pitch(f.legLeft), right = Figure::Pitch(f.legRight);
    EXPECT_GT(std::abs(left), 10);
    EXPECT_NEAR(left, -right, 1e-3);
}

TEST(PoseRig, PosesAreAppliedOverTheRestSoTheyNeverDrift) {
    const engine::Pose a = engine::PoseOf("walk", 0.3f);
    // One full step later, so the pose must be the same.
    const engine::Pose b = engine::PoseOf("walk", 0.3f + 1 / 1.7f);
    EXPECT_NEAR(a.legLeft.x, b.legLeft.x, 1e-3) << "a step repeats";
    Figure f;
    f.animator->SetBool("IsWalking", true);
    // 150 frames of walking. If each pose were added to the one before it, the error would pile up
    // here and show in the checks after the return to idle.
    f.Seconds(3);
    f.animator->SetBool("IsWalking", false);
    f.animator->Play("Idle");
    // A single frame has to be enough to bring the leg back to rest.
    f.Seconds(0.02f);
    EXPECT_NEAR(Figure::Pitch(f.legLeft), 0, 1e-3);
    EXPECT_NEAR(f.legLeft->transform.LocalPosition().x, -0.2f, 1e-6);
    // An unknown clip name leaves the leg unturned.
    EXPECT_EQ(engine::PoseOf("no-such-clip", 1).legLeft, engine::Vec3(0));
}

TEST(PoseRig, ASwitchedOffControllerLeavesTheBodyToPhysicsAndTheLimbsLimp) {
    Figure f;
    f.Seconds(0.2f);
    f.animator->SetEnabled(false);
    // The position is far from the rest height, so a rig that still wrote to the body would be
    // noticed in the exact comparison below.
    f.body->transform.SetLocalPosition({3, -2, 1});  // where physics threw it
    f.Seconds(0.1f);
    EXPECT_EQ(f.body->transform.LocalPosition(), engine::Vec3(3, -2, 1));
    EXPECT_GT(std::abs(Figure::Pitch(f.head)), 10) << "the head falls back";
}

// A joint standing in its pose is not turned again; one that something else
// turned (physics, a script) is put back at the next frame.
TEST(PoseRig, AJointTurnedByAnythingElseIsPutBackInItsPose) {
    Figure f;
    f.Seconds(0.5f);
    const engine::Quat standing = f.legLeft->transform.LocalRotation();
    f.legLeft->transform.SetLocalEulerAngles({40, 0, 0});
    // One frame is enough, and the comparison is exact because an idle leg has the same pose
    // before and after.
    f.Seconds(0.02f);
    EXPECT_EQ(f.legLeft->transform.LocalRotation(), standing);
}

}  // namespace
