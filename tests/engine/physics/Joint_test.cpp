/*
 * Builds small scenes with the fixture's helpers, ties bodies with joints, runs frames, and judges
 * a joint by where its bodies end up. A joint made without a connected body holds its piece in
 * place against the world; only the arm welded to a torso has a second body. A frame is one
 * physics step, 50 of them to a simulated second, so the frame counts are fall times. The tables
 * of cases share the fixture's world, and a piece is therefore destroyed before the next one is
 * built on the same spot.
 */
#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"

#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::PhysicsTest;

namespace {

class PhysicsJoint : public PhysicsTest {};

// Looks at a joint after each frame's physics steps.
class JointWatcher : public Component {
public:
    // Turns false once the joint is destroyed, so Update stops asking it and the test can see that
    // it has gone.
    Ref<Joint> joint;
    // Stays set once true: by the time the test looks, the broken joint no longer exists to be
    // asked.
    bool sawBroken = false;
    void Update() override { sawBroken = sawBroken || (joint && joint->IsBroken()); }
};

}  // namespace

TEST_F(PhysicsJoint, AFixedJointHoldsItsBodyUntilItIsRemoved) {
    struct Case {
        const char* name;
        std::function<void(Joint&)> remove;
    };
    const Case cases[] = {
        {"destroyed", [](Joint& j) { Destroy(&j); }},
        {"disabled", [](Joint& j) { j.SetEnabled(false); }},
        {"object has no body any more", [](Joint& j) { Destroy(j.GameObject().GetComponent<Body>()); }},
    };
    std::vector<std::string> lines;
    const LogSink previous = SetLogSink([&lines](std::string_view line) { lines.emplace_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        SceneObject* piece = Box("Weight", Vec3(0, 5, 0));
        Dynamic(piece);
        Joint* joint = AddJoint(*piece);
        // In one second a free weight would fall about 4.9 m, so a height within 0.01 of 5 means
        // the joint carries it.
        Frames(50);
        EXPECT_NEAR(piece->transform.Position().y, 5, 0.01f);
        c.remove(*joint);
        // Half a second of free fall is about 1.2 m, which takes a released weight well below the
        // 4.5 checked next.
        Frames(25);
        if (piece->GetComponent<Body>()) {
            EXPECT_LT(piece->transform.Position().y, 4.5f);
        } else {
            // Without its body it is static scenery, standing where it was,
            // and its joint says so once.
            EXPECT_NEAR(piece->transform.Position().y, 5, 0.01f);
            EXPECT_EQ(lines, std::vector<std::string>{"the Joint on Weight has no Body to hold"});
        }
        world.DestroyImmediate(piece);
    }
    // The sink writes to the local `lines` by reference, so the previous sink must be back before
    // this function returns.
    SetLogSink(previous);
}

TEST_F(PhysicsJoint, AHingeSwingsAboutItsAxisAtAFixedDistance) {
    SceneObject* arm = Box("Arm", Vec3(1, 5, 0), Vec3(0.2f));
    Body* body = Dynamic(arm);
    body->angularDrag = 0;
    JointDef hinge;
    hinge.type = JointType::Hinge;
    // The anchor is relative to the arm: (1, 5, 0) + (-1, 0, 0) puts the pivot at (0, 5, 0), the
    // point the loop measures the distance from.
    hinge.anchor = Vec3(-1, 0, 0);
    hinge.axis = Vec3(0, 0, 1);
    AddJoint(*arm, hinge);
    float lowest = 5;
    // From level, an arm of length 1 needs about 0.6 s to reach the bottom at y = 4, so 60 frames
    // (1.2 s) are sure to pass it.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const Vec3 at = arm->transform.Position();
        ASSERT_NEAR(glm::length(at - Vec3(0, 5, 0)), 1, 0.02f) << i;
        ASSERT_NEAR(at.z, 0, 1e-3f);
        lowest = std::min(lowest, at.y);
    }
    // Swung through the bottom of its arc.
    EXPECT_LT(lowest, 4.05f);
}

TEST_F(PhysicsJoint, JoinedBodiesMoveAsOneAndLetGoWhenTheOtherGoes) {
    Floor();
    SceneObject* torso = Box("Torso", Vec3(0, 3, 0));
    Body* torsoBody = Dynamic(torso);
    // The arm's left face, 0.8 - 0.3 = 0.5, just touches the torso's side. Its small mass keeps
    // the torso from tipping over once it has landed.
    SceneObject* arm = Box("Arm", Vec3(0.8f, 3.6f, 0), Vec3(0.6f));
    Dynamic(arm, 0.2f);
    JointDef weld;
    weld.connectedBody = torsoBody;
    AddJoint(*arm, weld);
    Frames(80);
    // Landed together, the arm still sticking out of the torso's side.
    const Vec3 offset = arm->transform.Position() - torso->transform.Position();
    EXPECT_NEAR(glm::length(offset - Vec3(0.8f, 0.6f, 0)), 0, 0.02f);
    EXPECT_NEAR(torso->transform.Position().y, 0.5f, 0.05f);

    // The torso leaves; the arm drops.
    Destroy(torso);
    // The arm hangs at about y = 1.1 and falls 0.8 m, some 20 frames, to rest on half its 0.6
    // edge.
    Frames(40);
    EXPECT_NEAR(arm->transform.Position().y, 0.3f, 0.05f);
}

TEST_F(PhysicsJoint, AJointPulledHarderThanItsBreakForceBreaksAndGoes) {
    struct Case {
        float breakForce;
        bool breaks;
    };
    // A 1 kg weight hangs with 9.81 N on its joint.
    const Case cases[] = {{5, true}, {50, false}, {JOINT_UNBREAKABLE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakForce);
        SceneObject* piece = Box("Weight", Vec3(0, 5, 0));
        Dynamic(piece);
        JointDef def;
        def.breakForce = c.breakForce;
        auto* watcher = piece->AddComponent<JointWatcher>();
        watcher->joint = AddJoint(*piece, def);
        // One frame is enough: the joint breaks in the physics step, the watcher's Update sees it
        // broken, and only then is it removed.
        Frames(1);
        EXPECT_EQ(watcher->sawBroken, c.breaks);
        // A broken joint is gone at the end of the frame.
        EXPECT_EQ(bool(watcher->joint), !c.breaks);
        Frames(30);
        EXPECT_EQ(piece->transform.Position().y < 4.5f, c.breaks);
        world.DestroyImmediate(piece);
    }
}

TEST_F(PhysicsJoint, ACopyOfAJointedPieceIsHeldLikeTheOriginal) {
    SceneObject* piece = Box("Weight", Vec3(0, 5, 0));
    Dynamic(piece);
    JointDef def;
    def.type = JointType::Hinge;
    def.axis = Vec3(0, 0, 1);
    def.useLimits = true;
    def.maxAngle = 30;
    AddJoint(*piece, def);
    // Copies go through scene data, where an unbreakable joint must stay one.
    SceneObject* copy = Instantiate(*piece);
    // The copy starts inside the original, so it is moved aside before the first step can make the
    // two collide.
    copy->transform.SetPosition(Vec3(3, 5, 0));
    const Joint* copied = copy->GetComponent<Joint>();
    EXPECT_EQ(copied->breakForce, JOINT_UNBREAKABLE);
    EXPECT_EQ(copied->type, JointType::Hinge);
    EXPECT_EQ(copied->maxAngle, 30);
    Frames(50);
    EXPECT_NEAR(copy->transform.Position().y, 5, 0.01f);
    EXPECT_NEAR(piece->transform.Position().y, 5, 0.01f);
}
