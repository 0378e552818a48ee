/*
 * Checks physics and rendering effects against real engine objects: a ragdoll switch, an
 * explosion, a line circle, a fog noise texture and the compute runner behind it. The ragdoll
 * tests share a fixture that builds a character and collects its bodies, and then each test
 * switches, drops or strips them. The other tests build what they need, trigger the effect and
 * compare forces, points or texels with values worked out by hand or by a second random generator.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/RigBuilder.h"
#include "engine/core/Rng.h"
#include "engine/render/ComputeProgram.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture3D.h"
#include "fx/FXExplosion.h"
#include "fx/FXLineRendererCircle.h"
#include "fx/FXRagdoll.h"
#include "fx/FXUtils.h"
#include "fx/NoiseMaker.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::PhysicsTest;

namespace {

// A character with an animator, a rig, two bones (trigger boxes on kinematic
// bodies) and two loose parts: a hat carrying an effect, and a flag.
class FXRagdollTest : public PhysicsTest {
protected:
    // The order matters: FindObjects runs last because it gathers bodies from the tree under
    // rigRoot, so the parts must already hang there. Spine and Head are made first and become
    // children 0 and 1 of the character.
    FXRagdollTest() {
        character = world.CreateObject("Character");
        character->transform.SetPosition({3, 0, 0});
        animator = character->AddComponent<Animator>();
        rig = character->AddComponent<RigBuilder>();
        ragdoll = character->AddComponent<FXRagdoll>();
        ragdoll->rigRoot = character;
        ragdoll->rig = rig;
        for (const char* name : {"Spine", "Head"}) Part(name, character);
        // Child 1 is Head, so the hat sits two levels down. Its world position is (3, 0, 0) plus
        // two local steps of (0, 1, 0), which is (3, 2, 0).
        SceneObject* hat = Part("Hat", &character->transform.Children()[1]->Object());
        hat->AddComponent<FXUtils>();
        SceneObject* flag = Part("Flag", character);
        ragdoll->detachableObjects = {hat, flag};
        ragdoll->FindObjects();
    }
    // Gives a part the state of an animated bone: its volume is a trigger and its body is
    // kinematic. Going limp has to reverse both, and the tests check exactly that.
    SceneObject* Part(const char* name, SceneObject* parent) {
        SceneObject* part = world.CreateObject(name, parent);
        part->transform.SetLocalPosition({0, 1, 0});
        BoxVolumeDef box;
        box.isTrigger = true;
        AddBoxVolume(*part, box);
        Kinematic(part);
        return part;
    }
    // Loose parts lying free at the top of the scene.
    std::vector<SceneObject*> Dropped() const {
        // The character is the one root the fixture makes, so other roots are the copies made by a
        // drop. Objects waiting to be destroyed are left out of the count.
        std::vector<SceneObject*> dropped;
        for (SceneObject* root : world.Roots()) {
            if (root != character && !root->IsDestroying()) dropped.push_back(root);
        }
        return dropped;
    }
    SceneObject* character = nullptr;
    Animator* animator = nullptr;
    RigBuilder* rig = nullptr;
    FXRagdoll* ragdoll = nullptr;
};

TEST_F(FXRagdollTest, GoingLimpHandsTheBonesToPhysicsAndDropsLoosePartsOnce) {
    ASSERT_EQ(ragdoll->rigidbodies.size(), 4u) << "every body under the rig root";
    // Shortens the list to its first two bodies, so the loop below checks those alone. The hat and
    // flag are still handled, through detachableObjects.
    ragdoll->rigidbodies.resize(2);
    EXPECT_EQ(ragdoll->animator.Get(), animator) << "found on its own object";
    SceneObject* hat = ragdoll->detachableObjects[0].Get();
    // Read before the drop, because the copy must appear where the original was at that moment.
    const Vec3 hatAt = hat->transform.Position();

    ragdoll->SetEnableRagdoll(true);
    EXPECT_TRUE(ragdoll->EnableRagdoll());
    for (const Ref<Body>& body : ragdoll->rigidbodies) {
        EXPECT_FALSE(body->isKinematic);
        EXPECT_FALSE(body->GameObject().GetComponent<Volume>()->isTrigger);
    }
    EXPECT_FALSE(animator->Enabled());
    EXPECT_FALSE(rig->Enabled());
    std::vector<SceneObject*> dropped = Dropped();
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0]->transform.Position(), hatAt);
    EXPECT_FALSE(dropped[0]->GetComponent<Body>()->isKinematic);
    EXPECT_EQ(dropped[0]->GetComponent<FXUtils>(), nullptr) << "the copy loses its effect";
    EXPECT_FALSE(hat->ActiveSelf());

    // Repeating the call must not make more copies. The first drop hid the hat, and a hidden part
    // ends the walk through detachableObjects, so the count stays at 2 instead of rising to 4.
    ragdoll->SetEnableRagdoll(true);
    EXPECT_EQ(Dropped().size(), 2u) << "the walk stops at the hat, already gone";

    // Switching back shows the original parts and gives the bones back to the animator, but the
    // dropped copies are not collected. A later switch to limp would therefore find the parts
    // active again.
    ragdoll->SetEnableRagdoll(false);
    EXPECT_TRUE(hat->ActiveSelf());
    EXPECT_TRUE(ragdoll->detachableObjects[1]->ActiveSelf());
    EXPECT_EQ(Dropped().size(), 2u) << "the copies stay where they fell";
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(ragdoll->rigidbodies[0]->isKinematic);
    EXPECT_TRUE(ragdoll->rigidbodies[0]->GameObject().GetComponent<Volume>()->isTrigger);
}

// The inactive hat is first in the list, so the walk ends there and the flag behind it is not
// reached, although it is active. The order of detachableObjects thus decides what can still drop.
TEST_F(FXRagdollTest, AnInactiveFirstPartStopsTheDrop) {
    ragdoll->detachableObjects[0]->SetActive(false);
    ragdoll->SetEnableRagdoll(true);
    EXPECT_TRUE(Dropped().empty());
    EXPECT_TRUE(ragdoll->detachableObjects[1]->ActiveSelf());
}

TEST_F(FXRagdollTest, RemoveAllTakesEachBoneApartAtOnce) {
    ragdoll->SetCollisionDetecionMode(CollisionDetection::ContinuousDynamic);
    EXPECT_EQ(ragdoll->rigidbodies[3]->collisionDetection, CollisionDetection::ContinuousDynamic);
    // Kept as an object pointer, because the body it is reached through is about to be removed.
    SceneObject* spine = &ragdoll->rigidbodies[0]->GameObject();
    ragdoll->RemoveAll();
    EXPECT_EQ(spine->GetComponent<Body>(), nullptr);
    EXPECT_EQ(spine->GetComponent<Volume>(), nullptr);
    // No frame runs between RemoveAll and this search, so an empty list shows that the bodies are
    // gone immediately and not at the end of a frame.
    ragdoll->FindObjects();
    EXPECT_TRUE(ragdoll->rigidbodies.empty());
}

TEST_F(PhysicsTest, AnExplosionDrawsAForcePerColliderAndThrowsBodiesAway) {
    SceneObject* bomb = world.CreateObject("Bomb");
    bomb->transform.SetPosition({0, 0, 10});
    auto* explosion = bomb->AddComponent<FXExplosion>();
    // The blast centre is the bomb's position plus the offset: (0, 0, 10) + (0, 0, -10) is the
    // origin, midway between Left and Right.
    explosion->offset = {0, 0, -10};
    SceneObject* left = Box("Left", {-2, 0, 0});
    Dynamic(left, 1, false);
    // A second volume on the same body makes Left count twice: two for Left and one for Right give
    // three draws. Static has no body and Far is out of reach, so neither draws.
    BoxVolumeDef second;
    second.center = {0, 0.5f, 0};
    AddBoxVolume(*left, second);
    SceneObject* right = Box("Right", {2, 0, 0});
    Dynamic(right, 1, false);
    Box("Static", {0, 2, 0});
    SceneObject* far = Box("Far", {20, 0, 0});
    Dynamic(far, 1, false);

    Random().Seed(11);
    explosion->Explode();
    Frames(1);
    // Counts draws indirectly. A generator with the same seed is advanced three times, and the
    // next numbers match only if the shared one advanced equally far. An extra or missing draw in
    // the explosion would shift the sequence.
    Rng expected;
    expected.Seed(11);
    for (int i = 0; i < 3; ++i) expected.Range(0, 1);
    EXPECT_EQ(Random().NextU32(), expected.NextU32()) << "three colliders on bodies, three draws";
    EXPECT_LT(left->GetComponent<Body>()->velocity.x, 0);
    EXPECT_GT(right->GetComponent<Body>()->velocity.x, 0);
    EXPECT_GT(right->GetComponent<Body>()->velocity.y, 0) << "the upward modifier lifts";
    EXPECT_EQ(far->GetComponent<Body>()->velocity, Vec3(0)) << "outside the radius";
}

// Points are spread evenly round the ring from the x axis, in the plane y = 0. With 40 points,
// number 10 is a quarter turn, at (0, 0, 2). With 4 points and radius 3 the quarter turn is number
// 1, at (0, 0, 3). No frame runs, so adding the component and calling its setters must redraw at
// once.
TEST(FXLineRendererCircle, ADefaultCircleHasFortyPointsOfRadiusTwo) {
    World world;
    SceneObject* object = world.CreateObject("Ring");
    auto* line = object->AddComponent<LineRenderer>();
    object->AddComponent<FXLineRendererCircle>();
    EXPECT_TRUE(line->loop);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 0.2f);
    ASSERT_EQ(line->PositionCount(), 40);
    EXPECT_NEAR(glm::length(line->GetPosition(0) - Vec3(2, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::length(line->GetPosition(10) - Vec3(0, 0, 2)), 0, 1e-5f);

    auto* circle = object->GetComponent<FXLineRendererCircle>();
    circle->SetVertexCount(4);
    circle->SetRadius(3);
    circle->SetLineWitdh(0.5f);
    ASSERT_EQ(line->PositionCount(), 4);
    EXPECT_NEAR(glm::length(line->GetPosition(1) - Vec3(0, 0, 3)), 0, 1e-5f);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 0.5f);
    // Zero vertices is accepted and empties the line.
    circle->SetVertexCount(0);
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST(NoiseMaker, FillsTheSharedFogTextureThroughTheComputeProgram) {
    World world;
    auto* maker = world.CreateObject("Fog")->AddComponent<NoiseMaker>();
    maker->computeShader = std::make_shared<ComputeProgram>();
    maker->computeShader->program = "Noise";
    maker->fogMat = std::make_shared<Material>();
    maker->seed = 3;
    maker->noiseSize = 4;
    maker->CreateTexture();

    EXPECT_EQ(maker->computeShader->FindKernel("CSMain"), 0);
    const ComputeThreadId groups = maker->computeShader->LastDispatchGroups();
    // Group counts follow the texture size: 32 / 4, 16 / 2 and 32 / 4 all give 8 texels per group
    // along an axis, and 32 * 16 * 32 is the 16384 texels expected below.
    EXPECT_EQ(groups.x, 4);
    EXPECT_EQ(groups.y, 2);
    EXPECT_EQ(groups.z, 4);
    Texture3D* texture = maker->fogMat->GetTexture3D("_Noise");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, NoiseMaker::SharedTexture().get());
    EXPECT_EQ(texture->TexelCount(), 16384u);
    EXPECT_EQ(texture->Width(), 32);
    EXPECT_EQ(texture->Height(), 16);
    EXPECT_EQ(texture->Depth(), 32);
    // The limits start reversed so that texels in the range 0 to 1 pull them into place. Noise
    // goes to the red channel alone, the others staying at 0.
    float low = 1, high = 0;
    for (const Color& c : texture->Pixels()) {
        low = std::min(low, c.r);
        high = std::max(high, c.r);
        EXPECT_EQ(c.g + c.b + c.a, 0);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, 1);
    EXPECT_GT(high - low, 0.2f) << "noise, not a flat fill";

    // A copy is needed, since the second run writes into the same texture. The old pointer stays
    // in use and its version reaches 2, so the texture is refilled and not replaced.
    const std::vector<Color> first = texture->Pixels();
    maker->CreateTexture();
    EXPECT_EQ(texture->Version(), 2);
    EXPECT_EQ(texture->Pixels()[12345].r, first[12345].r) << "the same seed gives the same texels";
}

// A group is 2 threads wide and the dispatch asks for 2 by 2 groups, so ids span 4 by 2, eight in
// all. An id counts across the whole dispatch and does not restart in each group: the second
// group's first thread has x = 2. Along a row x runs fastest.
TEST(ComputeProgram, ThreadsAreIndexedAsAGpuDoes) {
    std::vector<ComputeThreadId> seen;
    RegisterComputeProgram("Probe", {ComputeKernel{"Main", {2, 1, 1}, [&seen](const ComputeThreadId& id, const ComputeArgs&) {
                                                        seen.push_back(id);
                                                    }}});
    ComputeProgram program;
    program.program = "Probe";
    program.Dispatch(0, 2, 2, 1);
    ASSERT_EQ(seen.size(), 8u);
    const int expected[8][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(seen[i].x, expected[i][0]) << i;
        EXPECT_EQ(seen[i].y, expected[i][1]) << i;
    }
    program.Dispatch(1, 1, 1, 1);
    EXPECT_EQ(seen.size(), 8u) << "no kernel 1: nothing runs";
}

}  // namespace
