#include <cmath>

#include "engine/scene/Instantiate.h"
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::PhysicsTest;

namespace {

class PhysicsBody : public PhysicsTest {};

constexpr float G_STEP = 9.81f * FIXED_STEP;

}  // namespace

TEST_F(PhysicsBody, FallsOntoAStaticFloorAndComesToRest) {
    Floor();
    SceneObject* crate = Box("Crate", Vec3(0, 3, 0));
    Body* body = Dynamic(crate);

    Frames(1);
    EXPECT_NEAR(body->velocity.y, -G_STEP, 1e-6f);
    EXPECT_LT(crate->transform.Position().y, 3.0f);

    float lowest = 3;
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        lowest = std::min(lowest, crate->transform.Position().y);
    }
    // Resting on the top face, never through it, not tipped over.
    EXPECT_NEAR(crate->transform.Position().y, 0.5f, 0.02f);
    EXPECT_GT(lowest, 0.35f);
    EXPECT_LT(glm::length(body->velocity), 0.05f);
    EXPECT_NEAR(std::abs(crate->transform.Rotation().w), 1.0f, 1e-3f);
}

TEST_F(PhysicsBody, EachForceModeChangesVelocityOnceByItsLaw) {
    struct Case {
        const char* name;
        bool turn;
        ForceMode mode;
        float expected;
    };
    // Mass 2; a sphere of radius 0.5 has inertia 0.4 m r^2 = 0.2; the push is 10.
    const Case cases[] = {
        {"Force", false, ForceMode::Force, 10 * FIXED_STEP / 2},
        {"Acceleration", false, ForceMode::Acceleration, 10 * FIXED_STEP},
        {"Impulse", false, ForceMode::Impulse, 10.0f / 2},
        {"VelocityChange", false, ForceMode::VelocityChange, 10},
        {"Torque", true, ForceMode::Force, 10 * FIXED_STEP / 0.2f},
        {"TorqueImpulse", true, ForceMode::Impulse, 10 / 0.2f},
        {"TorqueAcceleration", true, ForceMode::Acceleration, 10 * FIXED_STEP},
        {"TorqueVelocityChange", true, ForceMode::VelocityChange, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* ball = world.CreateObject(c.name);
        AddSphereVolume(*ball);
        Body* body = Dynamic(ball, 2, false);
        body->angularDrag = 0;
        Frames(1);
        if (c.turn) {
            body->AddTorque(Vec3(0, 10, 0), c.mode);
        } else {
            body->AddForce(Vec3(10, 0, 0), c.mode);
        }
        Frames(1);
        const Vec3 got = c.turn ? body->angularVelocity : body->velocity;
        EXPECT_NEAR(c.turn ? got.y : got.x, c.expected, c.expected * 1e-5f);
        // Gathered pushes are spent by the step they act in.
        Frames(1);
        const Vec3 later = c.turn ? body->angularVelocity : body->velocity;
        EXPECT_NEAR(glm::length(later - got), 0, c.expected * 1e-5f);
        world.DestroyImmediate(ball);
    }
}

TEST_F(PhysicsBody, AKnockedOffPlankFallsWithOneStepOfItsPush) {
    Floor();
    SceneObject* carrier = world.CreateObject("Carrier");
    carrier->transform.SetPosition(Vec3(2, 2, 0));
    carrier->transform.SetEulerAngles(Vec3(0, 90, 0));
    SceneObject* plank = world.CreateObject("Plank", carrier);
    plank->transform.SetLocalPosition(Vec3(0, 1, 0));
    BoxVolumeDef boxDef;
    boxDef.size = Vec3(1, 0.1f, 0.3f);
    BoxVolume* box = AddBoxVolume(*plank, boxDef);
    box->SetEnabled(false);
    Frames(2);

    // Off the carrier, keeping its place; its box on; a body; one push.
    plank->transform.SetParent(nullptr, true);
    box->SetEnabled(true);
    Body* body = Dynamic(plank, 2);
    const Vec3 push(-300, 150, 299);
    body->AddForce(push);
    Frames(1);

    const Vec3 expected = push * FIXED_STEP / 2.0f + Vec3(0, -G_STEP, 0);
    EXPECT_NEAR(body->velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(body->velocity.y, expected.y, 1e-3f);
    EXPECT_NEAR(body->velocity.z, expected.z, 1e-3f);
    const Vec3 start(2, 3, 0);
    EXPECT_NEAR(plank->transform.Position().x, start.x + expected.x * FIXED_STEP, 1e-4f);

    // Three seconds later it lies on the course, out where the push threw it.
    Frames(150);
    EXPECT_LT(plank->transform.Position().y, 0.3f);
    EXPECT_GT(plank->transform.Position().y, -0.01f);
    EXPECT_LT(plank->transform.Position().x, start.x - 1);
}

TEST_F(PhysicsBody, NestedBodiesWriteTheirOwnWorldPoses) {
    // A ragdoll's bones are nested objects with bodies of their own. Made
    // deepest first, so the simulation meets the children before the parents.
    SceneObject* head = Box("Head", Vec3(0, 10, 6));
    SceneObject* chest = Box("Chest", Vec3(0, 10, 3));
    SceneObject* hips = Box("Hips", Vec3(0, 10, 0));
    hips->transform.SetEulerAngles(Vec3(0, 45, 0));
    chest->transform.SetParent(&hips->transform, true);
    head->transform.SetParent(&chest->transform, true);
    Dynamic(head);
    Dynamic(chest);
    Dynamic(hips);

    Frames(30);
    // All fall freely the same way, each where the simulation put it.
    const float y = hips->transform.Position().y;
    EXPECT_LT(y, 9.0f);
    EXPECT_NEAR(chest->transform.Position().y, y, 1e-4f);
    EXPECT_NEAR(head->transform.Position().y, y, 1e-4f);
    EXPECT_NEAR(chest->transform.Position().z, 3, 1e-4f);
    EXPECT_NEAR(head->transform.Position().z, 6, 1e-4f);
}

TEST_F(PhysicsBody, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Floor();
    SceneObject* pusher = Box("Pusher", Vec3(-2, 0.5f, 0));
    Body* kinematic = Kinematic(pusher);
    SceneObject* crate = Box("Crate", Vec3(0, 0.5f, 0));
    Dynamic(crate);
    Frames(10);

    kinematic->AddForce(Vec3(0, 1000, 0), ForceMode::Impulse);
    for (int i = 1; i <= 40; ++i) {
        pusher->transform.SetPosition(Vec3(-2 + 0.05f * i, 0.5f, 0));
        Frames(1);
        // The simulation never moves it; it stays exactly where it was put.
        ASSERT_EQ(pusher->transform.Position(), Vec3(-2 + 0.05f * i, 0.5f, 0));
    }
    // Pushed ahead of the pusher (which is now at x = 0), not passed through.
    EXPECT_GT(crate->transform.Position().x, 0.9f);
    EXPECT_NEAR(kinematic->velocity.x, 0.05f / FIXED_STEP, 1e-2f);
}

TEST_F(PhysicsBody, HandSetPoseAndVelocityAreTakenOver) {
    SceneObject* ball = world.CreateObject("Ball");
    AddSphereVolume(*ball);
    Body* body = Dynamic(ball, 1, false);
    body->drag = 1;
    Frames(1);

    ball->transform.SetPosition(Vec3(0, 5, 0));
    body->velocity = Vec3(10, 0, 0);
    Frames(1);
    const float slowed = 10 / (1 + FIXED_STEP);
    EXPECT_NEAR(body->velocity.x, slowed, 1e-5f);
    EXPECT_NEAR(ball->transform.Position().x, slowed * FIXED_STEP, 1e-5f);
    EXPECT_NEAR(ball->transform.Position().y, 5, 1e-6f);
}

TEST_F(PhysicsBody, ContinuousModesStopFastBodiesAtThinWalls) {
    struct Case {
        CollisionDetection mode;
        bool stops;
    };
    const Case cases[] = {
        {CollisionDetection::Discrete, false},
        {CollisionDetection::Continuous, true},
        {CollisionDetection::ContinuousDynamic, true},
        {CollisionDetection::ContinuousSpeculative, true},
    };
    Box("Wall", Vec3(0, 0, 5), Vec3(10, 10, 0.05f));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SceneObject* bullet = Box("Bullet", Vec3(0, 0, 0), Vec3(0.2f));
        BodyDef def;
        def.useGravity = false;
        def.collisionDetection = c.mode;
        def.velocity = Vec3(0, 0, 300);
        AddBody(*bullet, def);
        Frames(3);
        EXPECT_EQ(bullet->transform.Position().z < 5, c.stops) << bullet->transform.Position().z;
        world.DestroyImmediate(bullet);
    }
}

TEST_F(PhysicsBody, AKnockedCharacterGoesLimpAndTumblesFromItsPush) {
    Floor();
    // The character walks as a kinematic body with a trigger box; its
    // skeleton root follows it as a kinematic body until the knock.
    SceneObject* character = Box("Enemy", Vec3(0, 0.9f, 0), Vec3(0.6f, 1.8f, 0.6f), true);
    Kinematic(character);
    SceneObject* spine = Box("Spine", Vec3(0, 1.2f, 0), Vec3(0.4f, 0.6f, 0.3f));
    spine->transform.SetParent(&character->transform, true);
    Body* spineBody = Kinematic(spine);
    for (int i = 1; i <= 10; ++i) {
        character->transform.SetPosition(Vec3(0, 0.9f, 0.05f * i));
        Frames(1);
    }
    Frames(1);
    EXPECT_NEAR(glm::length(spine->transform.Position() - Vec3(0, 1.2f, 0.5f)), 0, 1e-5f);

    // Box off, raised by 0.1, the spine limp and pushed once by (0, 1, -1) * tForce.
    character->GetComponent<BoxVolume>()->SetEnabled(false);
    character->transform.SetPosition(character->transform.Position() + Vec3(0, 0.1f, 0));
    spineBody->isKinematic = false;
    const float tForce = 300;
    spineBody->AddForce(Vec3(0, 1, -1) * tForce);
    Frames(1);
    EXPECT_NEAR(spineBody->velocity.z, -tForce * FIXED_STEP, 1e-3f);
    EXPECT_NEAR(spineBody->velocity.y, tForce * FIXED_STEP - G_STEP, 1e-3f);
    EXPECT_NEAR(spine->transform.Position().y, 1.3f + spineBody->velocity.y * FIXED_STEP, 1e-4f);

    // Thrown backwards onto the ground, still under its character.
    Frames(100);
    EXPECT_LT(spine->transform.Position().z, -2.0f);
    EXPECT_LT(spine->transform.Position().y, 0.45f);
    EXPECT_EQ(spine->transform.Parent(), &character->transform);
    EXPECT_NEAR(glm::length(character->transform.Position() - Vec3(0, 1, 0.5f)), 0, 1e-5f);
}

TEST_F(PhysicsBody, ADetachedCopyFallsWhileItsOriginalLeavesTheSimulation) {
    Floor();
    SceneObject* character = world.CreateObject("Character");
    character->transform.SetPosition(Vec3(1, 2, 0));
    SceneObject* hat = Box("Hat", Vec3(1, 2.5f, 0), Vec3(0.4f));
    hat->transform.SetParent(&character->transform, true);
    Kinematic(hat);
    Frames(2);

    // A loose part comes off: a copy at the top of the scene, dynamic, where
    // the part was; the part itself is switched off.
    SceneObject* copy = Instantiate(*hat);
    copy->GetComponent<Body>()->isKinematic = false;
    copy->transform.SetPosition(hat->transform.Position());
    copy->transform.SetRotation(hat->transform.Rotation());
    hat->SetActive(false);
    Frames(100);

    EXPECT_NEAR(copy->transform.Position().y, 0.2f, 0.02f);
    EXPECT_NEAR(copy->transform.Position().x, 1, 0.02f);
    EXPECT_EQ(hat->transform.Position(), Vec3(1, 2.5f, 0));
    EXPECT_TRUE(physics.OverlapSphere(Vec3(1, 2.5f, 0), 0.1f).empty());
    EXPECT_EQ(physics.BodyCount(), 1);
}
