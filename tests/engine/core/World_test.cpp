/*
 * Checks the order in which a world runs its frame and the life of objects and components within
 * it. Recorders, a system probe and a routine all append to one shared journal, and the tests
 * compare its lines with the expected sequence. Many tests clear the journal after the setup so
 * that only the step of interest is left. Destruction through Destroy and scene changes through
 * LoadScene take effect during a later Frame call, so checks before and after that call expect
 * different results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

// Shared by the whole file, so the fixture empties it before each test; otherwise lines from an
// earlier test would spoil the comparison.
std::vector<std::string> journal;

// Records every lifecycle callback it receives.
class Recorder : public Component {
public:
    // On an active object outside a load batch, Awake and OnEnable run inside AddComponent, before
    // the caller can set the id, and are logged as "r". Later callbacks use the new id.
    std::string id = "r";
    void Awake() override { journal.push_back(id + ".Awake"); }
    void OnEnable() override { journal.push_back(id + ".OnEnable"); }
    void Start() override { journal.push_back(id + ".Start"); }
    void Update() override { journal.push_back(id + ".Update"); }
    void FixedUpdate() override { journal.push_back(id + ".FixedUpdate"); }
    void OnDisable() override { journal.push_back(id + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(id + ".OnDestroy"); }
};

class PhaseProbe : public FrameSystem {
public:
    void Tick(FramePhase phase, float) override {
        // Indexed by the numeric value of the phase, so the names must stay in the order of the
        // FramePhase enumerators.
        static const char* names[] = {"Input", "Physics", "Animate", "Draw"};
        journal.push_back(names[static_cast<int>(phase)]);
    }
};

// Logs one line when it is resumed, which shows where in the frame waiting routines continue:
// after Update and before Animate.
Routine RecordAfterFrame() {
    co_await NextFrame();
    journal.push_back("routine");
}

class World_test : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world;
};

}  // namespace

TEST_F(World_test, FrameRunsItsStepsInOrder) {
    PhaseProbe probe;
    for (FramePhase p : {FramePhase::Input, FramePhase::PhysicsStep, FramePhase::Animate, FramePhase::Draw}) {
        world.AddSystem(p, &probe);
    }
    Recorder* r = world.CreateObject("a")->AddComponent<Recorder>();
    // Start is absent here because it waits for the first frame, where it runs ahead of the first
    // FixedUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    r->StartRoutine(RecordAfterFrame());
    // 0.02 s is exactly one physics step.
    world.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Input", "r.Start", "r.FixedUpdate", "Physics", "r.Update", "routine",
                                                 "Animate", "Draw"}));
}

TEST_F(World_test, FixedStepsFollowGameTime) {
    Recorder* r = world.CreateObject("a")->AddComponent<Recorder>();
    world.Frame(0.05f);  // two steps, 0.01 carried over
    world.Frame(0.01f);  // the carried time makes a third
    // Without the freeze, 0.1 s would add about five more steps of 0.02 s to the three already
    // counted.
    world.GetTime().timeScale = 0;
    world.Frame(0.1f);  // frozen: none
    int steps = 0;
    for (const auto& line : journal) steps += line == r->id + ".FixedUpdate";
    EXPECT_EQ(steps, 3);
}

TEST_F(World_test, LongStallCountsAsAThirdOfASecond) {
    world.Frame(5.0f);
    // Time scale is left at its default, so the scaled and the unscaled time are both cut to the
    // same limit.
    EXPECT_FLOAT_EQ(world.GetTime().deltaTime, MAX_FRAME_TIME);
    EXPECT_FLOAT_EQ(world.GetTime().unscaledDeltaTime, MAX_FRAME_TIME);
}

TEST_F(World_test, DestructionWaitsForTheEndOfTheFrame) {
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>()->id = "child";
    // The references turn false once their objects are gone, whereas the raw pointers would dangle
    // after the frame and must not be used then.
    ObjectRef parentRef(parent), childRef(child);
    world.Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(childRef);
    // Drops the Awake and OnEnable lines written while the recorder was being added.
    journal.clear();
    world.Frame(0.016f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Marked objects live out the frame in which they were marked.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Start", "child.Update", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(World_test, DeactivationCascadesAndAwakeWaitsForActivation) {
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    parent->SetActive(false);
    Recorder* r = child->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    // ActiveSelf is the object's own switch and stays on; ActiveInHierarchy also needs the parent
    // to be active.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    journal.clear();
    // A component disabled by hand stays so when its parent goes off and on again, so the journal
    // gains one OnDisable and nothing from the parent's two changes.
    r->SetEnabled(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(World_test, LoadBatchDefersAwakeUntilItCloses) {
    // While the batch is open, ids can be set before Awake reads them, so the journal shows "a"
    // and "b" here and not "r". Closing it finishes one object before the next, in creation order.
    world.BeginLoad();
    world.CreateObject("a")->AddComponent<Recorder>()->id = "a";
    world.CreateObject("b")->AddComponent<Recorder>()->id = "b";
    EXPECT_TRUE(journal.empty());
    world.EndLoad();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(World_test, SceneLoadKeepsOnlyWhatSurvives) {
    SceneObject* manager = world.CreateObject("manager");
    world.KeepAcrossLoads(manager);
    world.CreateObject("level thing");
    // An empty builder tells the world that the scene can't be read. The returned builder copies
    // index because it runs after this lambda has returned.
    world.SetSceneLoader([](int index) -> SceneBuilder {
        if (index > 3) return {};
        return [index](World& w) { w.CreateObject("scene " + std::to_string(index)); };
    });
    // Only requests the change; the old objects are still found until the next frame carries it
    // out.
    world.LoadScene(2);
    EXPECT_NE(world.Find("level thing"), nullptr);
    world.Frame(0.016f);
    EXPECT_EQ(world.Find("level thing"), nullptr);
    EXPECT_NE(world.Find("manager"), nullptr);
    EXPECT_NE(world.Find("scene 2"), nullptr);
    EXPECT_EQ(world.ActiveSceneIndex(), 2);
    // A scene that cannot be read leaves the current one in place.
    EXPECT_FALSE(world.LoadSceneNow(9));
    EXPECT_NE(world.Find("scene 2"), nullptr);
}

namespace {

// Has no callbacks, so it serves purely as a type to look up.
class Marker : public Component {};

// The per-type lists follow every way a component comes and goes, so a
// system that reads them never sees a destroyed component.
TEST_F(World_test, KeepsTheComponentsOfATypeAsTheyComeAndGo) {
    SceneObject* early = world.CreateObject("Early");
    Marker* first = early->AddComponent<Marker>();
    early->AddComponent<Recorder>();
    // Held by reference through the rest of the test: the later checks read the same list and
    // expect it to have been updated in place.
    const std::vector<Component*>& markers = world.ComponentsOfType<Marker>();
    EXPECT_EQ(markers, (std::vector<Component*>{first})) << "the first call collects those already there";

    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", parent);
    Marker* second = child->AddComponent<Marker>();
    SceneObject* inactive = world.CreateObject("Off");
    inactive->SetActive(false);
    // Components on an inactive object are listed too, although their Awake has not run.
    Marker* third = inactive->AddComponent<Marker>();
    EXPECT_EQ(markers, (std::vector<Component*>{first, second, third}));

    world.Destroy(first);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(markers, (std::vector<Component*>{second, third}));
    world.Destroy(parent);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(markers, (std::vector<Component*>{third})) << "a destroyed parent takes its children's components";
    // Takes effect at once, so the list is checked without running a frame.
    world.DestroyImmediate(inactive);
    EXPECT_TRUE(markers.empty());
    EXPECT_EQ(world.ComponentsOfType<Recorder>().size(), 1u);
}

// Destroying closes the gaps of the world's lists from the first one on: the
// rest keep running in creation order, and what moved is found again where it
// now stands, by Find and by a later destruction.
TEST_F(World_test, DestroyedOnesLeaveTheOthersInCreationOrder) {
    // Keeps the pointers of destroyed objects as well, so the indices stay fixed: a is 0, c is 2,
    // e is 4 and f is 5. Entries already destroyed must not be dereferenced.
    std::vector<SceneObject*> made;
    const auto make = [&](const std::string& name) {
        SceneObject* object = world.CreateObject(name);
        object->AddComponent<Recorder>()->id = name;
        made.push_back(object);
        return object;
    };
    for (const char* name : {"a", "b", "c", "d", "e"}) make(name);
    world.Frame(1 / 60.0f);
    // Each call runs a whole frame, so it also carries out pending destructions, after the doomed
    // objects have updated one last time.
    const auto updates = [&] {
        journal.clear();
        world.Frame(1 / 60.0f);
        std::vector<std::string> order;
        for (const std::string& line : journal) {
            // The suffix has 7 characters including the dot, which keeps ".FixedUpdate" lines out.
            if (line.size() > 7 && line.substr(line.size() - 7) == ".Update") order.push_back(line.substr(0, line.size() - 7));
        }
        return order;
    };
    // Marked in reverse creation order, so the result can't depend on the order of the marks.
    world.Destroy(made[3]);
    world.Destroy(made[1]);
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "b", "c", "d", "e"})) << "removed at the frame's end";
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "c", "e"}));
    make("f");
    world.Destroy(made[4]);
    // Run only for its frame, in which e is removed; the next call sees the order without it.
    updates();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a", "c", "f"}));
    EXPECT_EQ(world.ObjectCount(), 3u);
    EXPECT_EQ(world.Find("f"), made[5]);
    // Removes the last and the first of a, c, f together, so c moves to the front and must still
    // be found there.
    world.Destroy(made[5]);
    world.Destroy(made[0]);
    updates();
    EXPECT_EQ(updates(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(world.Find("c"), made[2]);
    EXPECT_EQ(world.Find("f"), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

}  // namespace
