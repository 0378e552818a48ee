/*
 * Checks the simulation as a whole: a run repeats exactly, steps follow frame time and gravity,
 * and a scene read from a file comes to rest. The heap is run by a function that owns its world
 * and hands back plain values, so two runs can be compared after their worlds are gone. The other
 * tests step the fixture's world and move kinematic objects by setting their transform before a
 * frame.
 */
#include <string>

#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectPlan.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::PhysicsTest;

namespace {

class PhysicsWorldTest : public PhysicsTest {};

// Holds copies, not objects, because the world of a run ends when RunHeap returns.
struct Snapshot {
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<std::string> heard;
};

// A heap of tumbling boxes, spheres and a kinematic sweeper with a trigger;
// every pose and every enter after 2 seconds.
Snapshot RunHeap() {
    World world;
    // The list is shared by the whole program; without this the second run would start with the
    // enters of the first.
    physics_kit::heard.clear();
    SceneObject* floor = world.CreateObject("Floor");
    floor->transform.SetPosition(Vec3(0, -0.5f, 0));
    BoxVolumeDef slab;
    slab.size = Vec3(20, 1, 20);
    AddBoxVolume(*floor, slab);
    SceneObject* sweeper = world.CreateObject("Sweeper");
    BoxVolumeDef blade;
    blade.size = Vec3(0.5f, 2, 6);
    blade.isTrigger = true;
    AddBoxVolume(*sweeper, blade);
    BodyDef kinematic;
    kinematic.isKinematic = true;
    AddBody(*sweeper, kinematic);
    sweeper->AddComponent<physics_kit::Listener>()->label = "sweeper";
    std::vector<SceneObject*> things;
    for (int i = 0; i < 12; ++i) {
        SceneObject* thing = world.CreateObject("Thing " + std::to_string(i));
        // The small sideways offsets make things land off centre, so the column topples instead of
        // standing. The last one, i = 11, starts at (0.6, 13.1, 0.6).
        thing->transform.SetPosition(Vec3(0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 4)));
        thing->transform.SetEulerAngles(Vec3(7.0f * i, 13.0f * i, 0));
        if (i % 2) {
            AddSphereVolume(*thing);
        } else {
            AddBoxVolume(*thing);
        }
        BodyDef def;
        def.mass = 1 + 0.5f * i;
        AddBody(*thing, def);
        things.push_back(thing);
    }
    for (int frame = 0; frame < 100; ++frame) {
        // Goes from x = -5 to 4.9, crossing the middle of the heap around frame 50, while things
        // are still coming down.
        sweeper->transform.SetPosition(Vec3(-5 + 0.1f * frame, 1, 0));
        world.Frame(FIXED_STEP);
    }
    Snapshot shot;
    for (SceneObject* thing : things) {
        shot.positions.push_back(thing->transform.Position());
        shot.rotations.push_back(thing->transform.Rotation());
    }
    shot.heard = physics_kit::heard;
    return shot;
}

}  // namespace

// Two worlds one after the other, so no fixture world.
TEST(PhysicsDeterminism, TheSameInputsGiveTheSameResultsBitForBit) {
    const Snapshot first = RunHeap();
    const Snapshot second = RunHeap();
    // Compared without a tolerance: a tiny difference in the order of the work would already show
    // up here.
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_EQ(first.rotations, second.rotations);
    EXPECT_EQ(first.heard, second.heard);
    // The heap did collapse and the sweeper did meet it.
    EXPECT_LT(first.positions.back().y, 5.0f);
    // Two empty lists would also be equal, so this makes sure that the comparison above had enters
    // to compare.
    EXPECT_GE(first.heard.size(), 6u);
}

TEST_F(PhysicsWorldTest, StepsFollowTheWorldsFixedStepAndGravity) {
    // Asking a world for its physics again gives the same instance, so the settings made below
    // apply to the world being stepped.
    EXPECT_EQ(&Physics(world), &physics);
    EXPECT_EQ(physics.Gravity(), DEFAULT_GRAVITY);
    physics.SetGravity(Vec3(0, -1, 0));
    SceneObject* ball = world.CreateObject("Ball");
    AddSphereVolume(*ball);
    Body* body = Dynamic(ball);
    // Half a step: no step yet; the second half makes one.
    world.Frame(FIXED_STEP / 2);
    EXPECT_EQ(body->velocity, Vec3(0));
    world.Frame(FIXED_STEP / 2);
    // With a gravity of 1, one step adds exactly -FIXED_STEP to the speed; two steps, or a step of
    // half the length, would miss it.
    EXPECT_NEAR(body->velocity.y, -FIXED_STEP, 1e-7f);
    // A body without gravity floats.
    body->useGravity = false;
    Frames(5);
    // Had gravity still acted, five more steps would have brought this to -6 * FIXED_STEP.
    EXPECT_NEAR(body->velocity.y, -FIXED_STEP, 1e-7f);
}

TEST_F(PhysicsWorldTest, TheSampleSceneSettles) {
    std::string error;
    auto file = ReadJsonFile(std::string(PLANKQUIZ_ASSET_DIR) + "/scenes/samples/physics.json", error);
    ASSERT_TRUE(file) << error;
    Plan plan = ReadScenePlan(*file);
    world.BeginLoad();
    BuildPlan(world, plan, nullptr);
    world.EndLoad();

    SceneObject* sweeper = world.Find("Sweeper");
    // Three seconds for the scene to settle, with the sweeper moving along z = 3 from x = -3 to
    // 2.96.
    for (int frame = 0; frame < 150; ++frame) {
        sweeper->transform.SetPosition(Vec3(-3 + 0.04f * frame, 0.5f, 3));
        world.Frame(FIXED_STEP);
    }
    EXPECT_NEAR(world.Find("Crate")->transform.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(world.Find("Ball")->transform.Position().y, 0.5f, 0.02f);
    // The sign hangs from its hinge, half a metre below it.
    EXPECT_NEAR(glm::length(world.Find("Sign")->transform.Position() - Vec3(-4, 3.5f, 0)), 0.5f, 0.02f);
    std::vector<std::string> inSensor;
    // The mask admits layer 8 only, so a volume on another layer, such as a floor within reach of
    // the sphere, is not listed.
    for (Volume* v : physics.OverlapSphere(Vec3(0, 0.5f, 0), 1.5f, LayerBit(8))) {
        inSensor.push_back(v->GameObject().name);
    }
    EXPECT_EQ(inSensor, std::vector<std::string>{"Crate"});
}
