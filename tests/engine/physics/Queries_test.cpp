/*
 * Checks sphere overlaps and explosion forces on scenes small enough to work out by hand. A query
 * yields volumes, not objects, in the order they were made, so an object with two volumes appears
 * twice and a body can be pushed once for each of them. Queries read the scene as it stands, even
 * between steps, while pushes are given to bodies first and read back as velocities after one more
 * frame.
 */
#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::PhysicsTest;
using Strings = std::vector<std::string>;

namespace {

class PhysicsQueries : public PhysicsTest {
protected:
    // Keeps order and repeats, so comparing the names also checks the order of the result and that
    // no volume is listed twice.
    static Strings Names(const std::vector<Volume*>& volumes) {
        Strings names;
        for (const Volume* v : volumes) names.push_back(v->GameObject().name);
        return names;
    }
};

}  // namespace

TEST_F(PhysicsQueries, OverlapSphereKeepsToTheLayerMaskAndCreationOrder) {
    const auto place = [&](const char* name, int layer, const Vec3& at, bool trigger = false) {
        SceneObject* object = Box(name, at, Vec3(1), trigger);
        // Set after Box has added the volume, so the masks below work only if a later change of
        // layer reaches the simulation.
        object->layer = layer;
        return object;
    };
    // The query is a sphere of radius 1 at the origin. Unit boxes at distance 1.2 begin at 0.7 and
    // are inside its reach; this one begins at 8.5 and appears in no result.
    place("Far", 0, Vec3(9, 0, 0));
    place("Plank", 8, Vec3(1.2f, 0, 0));
    place("Ground", 0, Vec3(0, -1, 0));
    place("Sensor", 3, Vec3(0, 1.2f, 0), true);
    SceneObject* bone = place("Bone", 31, Vec3(-1.2f, 0, 0));
    // Without gravity Bone stays in place through the step, and it shows that a volume with a body
    // keeps its place in creation order.
    Dynamic(bone, 1, false);
    SceneObject* hidden = place("Hidden", 8, Vec3(0, 0, 1.2f));
    hidden->SetActive(false);
    Frames(1);

    struct Case {
        uint32_t mask;
        bool triggers;
        Strings expected;
    };
    const Case cases[] = {
        {ALL_LAYERS, true, {"Plank", "Ground", "Sensor", "Bone"}},
        {ALL_LAYERS, false, {"Plank", "Ground", "Bone"}},
        {LayerBit(8), true, {"Plank"}},
        {LayerBit(3) | LayerBit(31), true, {"Sensor", "Bone"}},
        {~LayerBit(0), true, {"Plank", "Sensor", "Bone"}},
        {0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(Names(physics.OverlapSphere(Vec3(0), 1, c.mask, c.triggers)), c.expected);
    }
    // The scene as it is now: switched on and moved since the last step.
    hidden->SetActive(true);
    // No frame runs before the next query, so the new pose must be picked up by the query itself.
    // Bone's nearest face is now 4.5 away.
    bone->transform.SetPosition(Vec3(-5, 0, 0));
    EXPECT_EQ(Names(physics.OverlapSphere(Vec3(0), 1, LayerBit(8) | LayerBit(31))), (Strings{"Plank", "Hidden"}));
}

TEST_F(PhysicsQueries, ExplosionPushesAwayFromItsCentreFadingWithDistance) {
    // Balls of radius 0.5 at distance 2 (bounds 1.5 from the centre) and 5.6
    // (bounds 5.1, beyond the radius 5).
    struct Ball {
        const char* name;
        Vec3 at;
        // The part of the full force that arrives, 1 - distance / radius, with the distance taken
        // to the nearest point of the bounds: 1 - 1.5 / 5 = 0.7.
        float share;
    };
    const Ball balls[] = {
        {"East", Vec3(2, 0, 0), 1 - 1.5f / 5},
        {"North", Vec3(0, 0, 2), 1 - 1.5f / 5},
        {"Below", Vec3(0, -2, 0), 1 - 1.5f / 5},
        {"Far", Vec3(-5.6f, 0, 0), 0},
    };
    std::vector<Body*> bodies;
    for (const Ball& b : balls) {
        SceneObject* object = world.CreateObject(b.name);
        object->transform.SetPosition(b.at);
        AddSphereVolume(*object);
        bodies.push_back(Dynamic(object, 2, false));
    }
    Frames(1);
    for (Body* body : bodies) body->AddExplosionForce(100, Vec3(0), 5, 0, ForceMode::Impulse);
    Frames(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(balls[i].name);
        // An impulse is divided by the mass of 2: 100 * 0.7 / 2 gives 35 for the near balls and 0
        // for Far.
        const Vec3 expected = glm::normalize(balls[i].at) * (100 * balls[i].share / 2);
        EXPECT_NEAR(glm::length(bodies[i]->velocity - expected), 0, 1e-3f);
    }

    // Lifted: the push comes from 2 below the centre, and radius 0 does not fade.
    for (Body* body : bodies) body->velocity = Vec3(0);
    // Read afresh because the first push has already carried the ball away from x = 2, which
    // changes the direction of the second one.
    const Vec3 at = bodies[0]->GameObject().transform.Position();
    bodies[0]->AddExplosionForce(100, Vec3(0), 0, 2, ForceMode::Impulse);
    Frames(1);
    const Vec3 expected = glm::normalize(at - Vec3(0, -2, 0)) * 50.0f;
    EXPECT_NEAR(glm::length(bodies[0]->velocity - expected), 0, 1e-3f);
    // A push from the centre itself would be level and leave y at 0, so only the lift can cause
    // this.
    EXPECT_GT(bodies[0]->velocity.y, 10);
}

TEST_F(PhysicsQueries, AnExplosionFindsBodiesByOverlapAndPushesEachVolumeOnce) {
    // As an explosion effect does it: overlap by layer, then push each volume's body.
    SceneObject* crate = Box("Crate", Vec3(1, 0, 0));
    BoxVolumeDef second;
    // The second box sits on top of the first, on the same object, and gives the query a second
    // volume of one body.
    second.center = Vec3(0, 1, 0);
    AddBoxVolume(*crate, second);
    Dynamic(crate, 1, false);
    SceneObject* wall = Box("Wall", Vec3(-1, 0, 0));
    SceneObject* ghost = Box("Ghost", Vec3(0, 0, 1));
    ghost->layer = 5;
    Dynamic(ghost, 1, false);
    Frames(1);

    int pushes = 0;
    // The mask leaves out only the ghost's layer. The wall is found too, but has no body and is
    // passed over, which leaves the two volumes of the crate.
    for (Volume* volume : physics.OverlapSphere(Vec3(0), 3, ~LayerBit(5))) {
        if (Body* body = volume->AttachedBody()) {
            body->AddExplosionForce(10, Vec3(0), 0, 0, ForceMode::VelocityChange);
            ++pushes;
        }
    }
    EXPECT_EQ(pushes, 2);
    Frames(1);
    // Two pushes of 10, neither faded nor turned: the direction runs to the object's origin at (1,
    // 0, 0), not to the middle of its two boxes.
    EXPECT_NEAR(crate->GetComponent<Body>()->velocity.x, 20, 1e-4f);
    EXPECT_EQ(ghost->GetComponent<Body>()->velocity, Vec3(0));
    EXPECT_EQ(wall->GetComponent<BoxVolume>()->AttachedBody(), nullptr);
}

// The simulation reads again only the poses of objects that moved: a volume
// follows every move of an ancestor, also one whose own volume comes later in
// the simulation's list than its child's, and a second move of a holder whose
// children were read in between.
TEST_F(PhysicsQueries, VolumesFollowEveryMoveOfTheirAncestors) {
    SceneObject* holder = world.CreateObject("Holder");
    SceneObject* plank = Box("Plank", Vec3(0), Vec3(1));
    SceneObject* letter = Box("Letter", Vec3(0, 1, 0), Vec3(0.5f));
    // Holder and Plank both stand at the origin here, so local and world positions agree whichever
    // of them SetParent keeps.
    plank->transform.SetParent(&holder->transform);
    letter->transform.SetParent(&plank->transform);
    BoxVolumeDef own;
    own.center = Vec3(0, 0, 3);
    AddBoxVolume(*holder, own);
    Frames(1);
    // The probe is small enough to touch one volume at a time: Plank ends at y = 0.5 and Letter
    // begins at 0.75, so a point at y = 1 finds Letter alone.
    const auto at = [&](const Vec3& point) { return Names(physics.OverlapSphere(point, 0.1f)); };
    EXPECT_EQ(at(Vec3(0, 1, 0)), Strings{"Letter"});
    EXPECT_EQ(at(Vec3(0, 0, 3)), Strings{"Holder"});

    // Only the holder is moved. The second round catches a simulation that notices the first move
    // but not one made after the children were read; x - 5 is where Letter stood the round before.
    for (const float x : {5.0f, 10.0f}) {
        holder->transform.SetPosition(Vec3(x, 0, 0));
        Frames(1);
        SCOPED_TRACE(x);
        EXPECT_EQ(at(Vec3(x, 0, 0)), Strings{"Plank"});
        EXPECT_EQ(at(Vec3(x, 1, 0)), Strings{"Letter"});
        EXPECT_EQ(at(Vec3(x, 0, 3)), Strings{"Holder"});
        EXPECT_TRUE(at(Vec3(x - 5, 1, 0)).empty()) << "nothing stays behind";
    }
    // Moves the middle of the chain: Letter goes along to (10, 1, -3), while the holder's own
    // volume stays at z = 3.
    plank->transform.SetLocalPosition(Vec3(0, 0, -3));
    Frames(1);
    EXPECT_EQ(at(Vec3(10, 1, -3)), Strings{"Letter"});
    EXPECT_EQ(at(Vec3(10, 0, 3)), Strings{"Holder"});
}
