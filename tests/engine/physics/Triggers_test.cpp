/*
 * Checks when trigger enters are reported, to whom and in what order. Listeners append to one
 * shared list, where "a<-b" means that the component labelled a was told of the object b; the
 * fixture empties it before a test, and the tables of cases empty it again on each pass. A test
 * places or moves volumes, runs frames, and compares the list, so a missing, repeated or misplaced
 * enter makes it fail. Several tests run more frames than the enter needs, to show that a lasting
 * overlap is not reported again.
 */
#include <functional>

#include "tests/engine/physics/PhysicsKit.h"

using namespace engine;
using physics_kit::heard;
using physics_kit::PhysicsTest;
using Strings = std::vector<std::string>;

namespace {

class PhysicsTriggers : public PhysicsTest {};

// Runs `action` on its first trigger enter, to change the scene mid-delivery.
class Meddler : public Component {
public:
    std::function<void(SceneObject& other)> action;
    void OnTriggerEnter(SceneObject& other) override {
        // The action is moved into a local first, so the callable stays alive for the whole call
        // whatever it does to this component.
        if (auto run = std::move(action)) run(other);
    }
};

}  // namespace

TEST_F(PhysicsTriggers, EnterReachesEveryComponentOfBothOnceAndAgainAfterSeparating) {
    SceneObject* runner = Box("Runner", Vec3(0, 0, 0), Vec3(1), true);
    Kinematic(runner);
    Listen(runner, "runner");
    SceneObject* rival = Box("Rival", Vec3(3, 0, 0));
    Listen(rival, "rival");
    Listen(rival, "rival2");

    // Runner was made first and hears first; then both listeners of Rival, in the order they were
    // added.
    const Strings bump = {"runner<-Rival", "rival<-Runner", "rival2<-Runner"};
    const auto moveTo = [&](float x) {
        runner->transform.SetPosition(Vec3(x, 0, 0));
        Frames(1);
    };
    // Closing in: they touch at x = 2 and overlap until x = 4.
    for (float x : {1.0f, 1.9f}) moveTo(x);
    EXPECT_TRUE(heard.empty());
    // Runner's right face is now at 2.7, past Rival's left face at 2.5. At 1.9 it was at 2.4,
    // still 0.1 short.
    moveTo(2.2f);
    EXPECT_EQ(heard, bump);
    for (float x : {2.6f, 3.0f, 3.5f, 3.9f}) moveTo(x);
    EXPECT_EQ(heard, bump);
    // Apart, then back: a new enter.
    moveTo(5);
    // At x = 5 the runner's left face was at 4.5, clear of Rival's right face at 3.5, which ended
    // the overlap and lets this move report anew.
    moveTo(3.5f);
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(Strings(heard.begin() + 3, heard.end()), bump);
}

TEST_F(PhysicsTriggers, APairNeedsATriggerAndSomethingWithABody) {
    // Static has no body, Moving a kinematic one, Falling a dynamic one.
    enum Kind { Static, Moving, Falling };
    struct Side {
        bool trigger;
        Kind kind;
    };
    struct Case {
        const char* name;
        Side a, b;
        bool reports;
    };
    // A pair reports when at least one side is a trigger and at least one side has a body, and
    // these may be the same side or opposite ones. Two bodies without a trigger stay silent, as do
    // two triggers without a body.
    const Case cases[] = {
        {"static trigger, static solid", {true, Static}, {false, Static}, false},
        {"static trigger, static trigger", {true, Static}, {true, Static}, false},
        {"kinematic trigger, static solid", {true, Moving}, {false, Static}, true},
        {"static trigger, kinematic solid", {true, Static}, {false, Moving}, true},
        {"kinematic trigger, kinematic trigger", {true, Moving}, {true, Moving}, true},
        {"kinematic solid, kinematic solid", {false, Moving}, {false, Moving}, false},
        {"dynamic trigger, static solid", {true, Falling}, {false, Static}, true},
        {"static trigger, dynamic solid", {true, Static}, {false, Falling}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const auto make = [&](const char* name, const Side& side, float x) {
            SceneObject* object = Box(name, Vec3(x, 0, 0), Vec3(1), side.trigger);
            if (side.kind == Moving) Kinematic(object);
            // Gravity is off, so a dynamic side stays in the overlap instead of dropping out of
            // it.
            if (side.kind == Falling) Dynamic(object, 1, false);
            Listen(object, name);
            return object;
        };
        SceneObject* a = make("A", c.a, 0);
        SceneObject* b = make("B", c.b, 0.5f);
        Frames(2);
        EXPECT_EQ(heard, (c.reports ? Strings{"A<-B", "B<-A"} : Strings{}));
        // Both go at once; otherwise they would stand inside the next pair and add enters of their
        // own.
        world.DestroyImmediate(a);
        world.DestroyImmediate(b);
    }
}

TEST_F(PhysicsTriggers, VolumesOfOneObjectNeverReportEachOther) {
    SceneObject* character = Box("Character", Vec3(0), Vec3(1), true);
    BoxVolumeDef inner;
    // The inner box lies within the trigger and the object has a body, so the pair would report if
    // the two volumes belonged to different objects.
    inner.size = Vec3(0.5f);
    AddBoxVolume(*character, inner);
    Kinematic(character);
    Listen(character, "character");
    Frames(3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PhysicsTriggers, AVolumeOutOfTheSimulationReportsNothingUntilItIsBack) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> takeOut;
        // Null where the volume or object was destroyed and there is nothing left to bring back.
        std::function<void(SceneObject&)> putBack;
    };
    const Case cases[] = {
        {"volume disabled", [](SceneObject& o) { o.GetComponent<BoxVolume>()->SetEnabled(false); },
         [](SceneObject& o) { o.GetComponent<BoxVolume>()->SetEnabled(true); }},
        {"object deactivated", [](SceneObject& o) { o.SetActive(false); }, [](SceneObject& o) { o.SetActive(true); }},
        {"parent deactivated", [](SceneObject& o) { o.transform.Parent()->Object().SetActive(false); },
         [](SceneObject& o) { o.transform.Parent()->Object().SetActive(true); }},
        {"volume destroyed", [](SceneObject& o) { Destroy(o.GetComponent<BoxVolume>()); }, nullptr},
        {"object destroyed", [](SceneObject& o) { Destroy(&o); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        SceneObject* holder = world.CreateObject("Holder");
        SceneObject* target = Box("Target", Vec3(0), Vec3(1));
        target->transform.SetParent(&holder->transform, true);
        Listen(target, "target");
        // The target is simulated for a frame first, so the case takes out a volume the simulation
        // already holds.
        Frames(1);
        c.takeOut(*target);
        // Destruction finishes at the end of this frame.
        Frames(1);
        // Made only after the target is out, at a place where it would overlap the target at once.
        SceneObject* runner = Box("Runner", Vec3(0.5f, 0, 0), Vec3(1), true);
        Kinematic(runner);
        Frames(3);
        EXPECT_TRUE(heard.empty());
        // The point (-0.4, 0, 0) lies inside the target's box but left of the runner's, which
        // begins at x = 0, so only the target could answer.
        EXPECT_TRUE(physics.OverlapSphere(Vec3(-0.4f, 0, 0), 0.05f).empty());
        if (c.putBack) {
            c.putBack(*target);
            Frames(1);
            // A volume that comes back into an existing overlap counts as entering. The runner has
            // no listener, hence the single entry.
            EXPECT_EQ(heard, Strings{"target<-Runner"});
        }
        world.DestroyImmediate(runner);
        // Goes through the holder because the target may already be destroyed; a target that is
        // still there goes with its parent.
        world.DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTriggers, PairsArriveInTheOrderTheirVolumesWereMade) {
    SceneObject* left = Box("Left", Vec3(-0.8f, 0, 0));
    SceneObject* runner = Box("Runner", Vec3(0, 0, 0), Vec3(1), true);
    SceneObject* right = Box("Right", Vec3(0.8f, 0, 0));
    Kinematic(runner);
    // Listeners are added in the reverse of creation order, to show that the age of the volumes
    // decides the order and not that of the listeners.
    for (SceneObject* o : {right, runner, left}) Listen(o, o->name);
    Frames(1);
    // The older volume of a pair hears first: Left before Runner, then Runner before Right. Left
    // and Right do not touch, and neither is a trigger.
    EXPECT_EQ(heard, (Strings{"Left<-Runner", "Runner<-Left", "Runner<-Right", "Right<-Runner"}));
}

TEST_F(PhysicsTriggers, CallbacksMayChangeTheSceneWhileEntersAreDelivered) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& self, SceneObject& other)> action;
        // What the listeners still hear once the action has run. Destroying or deactivating either
        // object silences both sides, while switching off a volume does not. A destroyed listener
        // still hears this enter, since its removal waits for the end of the frame.
        Strings heardAfter;
    };
    // Runner is older than Rival: the runner's components hear first, the
    // meddler before its listener.
    const Case cases[] = {
        // The pair overlapped when the step ran; the other side still hears it.
        {"switches the other's volume off",
         [](SceneObject&, SceneObject& other) { other.GetComponent<BoxVolume>()->SetEnabled(false); },
         {"runner<-Rival", "rival<-Runner"}},
        {"destroys the other", [](SceneObject&, SceneObject& other) { Destroy(&other); }, {}},
        {"deactivates itself", [](SceneObject& self, SceneObject&) { self.SetActive(false); }, {}},
        {"destroys its own listener",
         [](SceneObject& self, SceneObject&) { Destroy(self.GetComponent<physics_kit::Listener>()); },
         {"runner<-Rival", "rival<-Runner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        SceneObject* runner = Box("Runner", Vec3(0), Vec3(1), true);
        Kinematic(runner);
        auto* meddler = runner->AddComponent<Meddler>();
        // Holds the case by reference and the runner by pointer; both outlast the frames run below
        // in the same pass.
        meddler->action = [runner, &c](SceneObject& other) { c.action(*runner, other); };
        Listen(runner, "runner");
        SceneObject* rival = Box("Rival", Vec3(0.5f, 0, 0));
        Listen(rival, "rival");
        // Some actions destroy one of the objects, so the raw pointers may dangle after the
        // frames; the references tell which one is left to remove.
        const ObjectRef runnerRef(runner), rivalRef(rival);
        Frames(3);
        EXPECT_EQ(heard, c.heardAfter);
        if (runnerRef) world.DestroyImmediate(runner);
        if (rivalRef) world.DestroyImmediate(rival);
    }
}

TEST_F(PhysicsTriggers, DestroyingObjectsMidContactLeavesTheRestRunning) {
    SceneObject* floor = Floor();
    SceneObject* zone = Box("Zone", Vec3(0, 0.5f, 0), Vec3(3), true);
    Listen(zone, "zone");
    SceneObject* crate = Box("Crate", Vec3(0, 0.5f, 0));
    Body* crateBody = Dynamic(crate);
    SceneObject* lid = Box("Lid", Vec3(0, 1.5f, 0));
    Dynamic(lid);
    JointDef glue;
    glue.connectedBody = crateBody;
    AddJoint(*lid, glue);
    Frames(20);
    // The zone spans y = -1 to 2 and so also cuts into the floor, but neither of those has a body,
    // and the floor is not reported.
    EXPECT_EQ(heard, (Strings{"zone<-Crate", "zone<-Lid"}));
    const int volumes = physics.VolumeCount();

    // The floor goes while the crate rests on it; the crate goes while the
    // lid is glued to it and both sit in the zone.
    Destroy(floor);
    // In 0.2 s the pair falls about 0.2 m, taking the crate from 0.5 to about 0.3.
    Frames(10);
    EXPECT_LT(crate->transform.Position().y, 0.4f);
    Destroy(crate);
    Frames(30);
    // Of floor, zone, crate and lid, the zone and the lid remain, and the lid's body is the only
    // one left.
    EXPECT_EQ(physics.VolumeCount(), volumes - 2);
    EXPECT_EQ(physics.BodyCount(), 1);
    // After 0.8 s of falling in all, about 3 m, the lid is near y = -1.6. Had the glue kept
    // holding it after the crate went, it would have stopped higher up.
    EXPECT_LT(lid->transform.Position().y, -1.0f);
    // Losing the crate does not restart the lid's overlap with the zone, so no second enter is
    // heard for it.
    EXPECT_EQ(heard.size(), 2u);
}
