/*
 * Runs timed coroutines on a world that is stepped by hand and compares the frame numbers at which
 * they get past their waits. Owner is an empty component that gives the routines something to
 * belong to, and the small routines below write the current frame into a Steps around each
 * co_await. The fixture has already run frame 1 when a test body begins, so expected numbers count
 * from there. Routines hold a raw pointer to their Steps, so no frame may run for them once it is
 * out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60;

class Owner : public Component {};

// Notes the frame at which each step of a sequence runs.
struct Steps {
    std::vector<long> frames;
    void Mark() { frames.push_back(GetTime().frameCount); }
};

Routine WaitThenMark(Steps* steps, WaitAwaiter wait) {
    co_await wait;
    steps->Mark();
}

Routine MarkEveryFrame(Steps* steps) {
    for (;;) {
        co_await NextFrame();
        steps->Mark();
    }
}

Routine Inner(Steps* steps) {
    steps->Mark();
    co_await NextFrame();
    steps->Mark();
}

Routine Outer(Steps* steps) {
    co_await Inner(steps);
    steps->Mark();
    co_await NextFrame();
    steps->Mark();
}

class Routine_test : public ::testing::Test {
protected:
    Routine_test() {
        object = world.CreateObject("owner");
        owner = object->AddComponent<Owner>();
        // A routine started in a test body therefore starts in frame 1, and a one-frame wait ends
        // in frame 2.
        world.Frame(FRAME);  // frame 1
    }
    void RunFrames(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }

    World world;
    SceneObject* object;
    Owner* owner;
    Steps steps;
};

}  // namespace

TEST_F(Routine_test, WaitsResumeOnTheFirstFrameTheirTimeHasPassed) {
    struct Case {
        const char* what;
        WaitAwaiter wait;
        long expectedFrame;
    };
    // Started during frame 1.
    const Case cases[] = {
        {"a wait of 0 resumes next frame", WaitSeconds(0), 2},
        {"one frame", NextFrame(), 2},
        {"0.1 s at 60 fps is six frames", WaitSeconds(0.1f), 7},
        {"one second", WaitSeconds(1), 61},
        {"real seconds run alike at time scale 1", WaitRealSeconds(0.5f), 31},
    };
    for (const Case& c : cases) {
        // A new world per case starts the frame count afresh; the single frame below then puts the
        // start in frame 1, as in the fixture.
        World w;
        Owner* o = w.CreateObject("o")->AddComponent<Owner>();
        w.Frame(FRAME);
        Steps s;
        o->StartRoutine(WaitThenMark(&s, c.wait));
        // Runs well past the longest wait, which ends in frame 61, so the size check also shows
        // that no case marks twice.
        for (int i = 0; i < 100; ++i) w.Frame(FRAME);
        ASSERT_EQ(s.frames.size(), 1u) << c.what;
        EXPECT_EQ(s.frames[0], c.expectedFrame) << c.what;
    }
}

TEST_F(Routine_test, GameTimeWaitsFreezeWithTheTimeScaleButRealTimeWaitsDoNot) {
    Steps game, real;
    owner->StartRoutine(WaitThenMark(&game, WaitSeconds(0.5f)));
    owner->StartRoutine(WaitThenMark(&real, WaitRealSeconds(0.5f)));
    // Both waits began in frame 1 at scale 1. The real one takes 30 frames and ends in 31. The
    // game one stands still for 60 frames, up to frame 61, then needs its full 30 and ends in 91.
    world.GetTime().timeScale = 0;
    RunFrames(60);
    EXPECT_TRUE(game.frames.empty());
    EXPECT_EQ(real.frames, std::vector<long>{31});
    world.GetTime().timeScale = 1;
    RunFrames(30);
    EXPECT_EQ(game.frames, std::vector<long>{91});
}

TEST_F(Routine_test, StartRunsAtOnceUpToTheFirstWait) {
    owner->StartRoutine(Inner(&steps));
    // No frame has run since the start, so this mark was made inside StartRoutine itself.
    EXPECT_EQ(steps.frames, std::vector<long>{1});
}

TEST_F(Routine_test, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
    owner->StartRoutine(Outer(&steps));
    RunFrames(3);
    // Inner: frames 1 and 2; the outer goes on in frame 2, then waits a frame.
    EXPECT_EQ(steps.frames, (std::vector<long>{1, 2, 2, 3}));
}

TEST_F(Routine_test, StoppingByNameLeavesTheOthers) {
    Steps a, b;
    owner->StartRoutine(MarkEveryFrame(&a), "A");
    owner->StartRoutine(MarkEveryFrame(&b), "B");
    RunFrames(1);
    // Frame 2 has run for both; from frame 3 on just B goes on marking.
    owner->StopRoutine("A");
    RunFrames(2);
    EXPECT_EQ(a.frames, std::vector<long>{2});
    EXPECT_EQ(b.frames, (std::vector<long>{2, 3, 4}));
    owner->StopAllRoutines();
    RunFrames(1);
    EXPECT_EQ(b.frames.size(), 3u);
}

TEST_F(Routine_test, SequencesEndWithTheirComponentOrObject) {
    Steps own, child;
    // A child of object, so deactivating object has to reach it through the hierarchy.
    SceneObject* sub = world.CreateObject("sub", object);
    Owner* subOwner = sub->AddComponent<Owner>();
    owner->StartRoutine(MarkEveryFrame(&own));
    subOwner->StartRoutine(MarkEveryFrame(&child));
    RunFrames(1);
    // Deactivating the parent ends the child's sequences too; reactivating does not restart them.
    object->SetActive(false);
    object->SetActive(true);
    // Frame 3 runs with everything active again, so a restarted sequence would add a mark here.
    RunFrames(1);
    EXPECT_EQ(own.frames, std::vector<long>{2});
    EXPECT_EQ(child.frames, std::vector<long>{2});

    // Started in frame 3, so its first mark falls in frame 4, the same frame at whose end the
    // object goes.
    owner->StartRoutine(MarkEveryFrame(&own));
    world.Destroy(object);
    RunFrames(3);
    // Still alive for the rest of the frame of the Destroy, then gone.
    EXPECT_EQ(own.frames, (std::vector<long>{2, 4}));
    EXPECT_EQ(world.GetScheduler().Count(), 0u);
}

TEST_F(Routine_test, CannotStartOnAnInactiveObject) {
    std::vector<std::string> lines;
    // The sink refers to the local lines, so the previous one must be back in place before this
    // test returns.
    LogSink previous = SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    object->SetActive(false);
    // 0 is the result for a refused start.
    EXPECT_EQ(owner->StartRoutine(MarkEveryFrame(&steps)), 0u);
    SetLogSink(previous);
    // Reactivating and running on shows that the refused sequence was not kept for later.
    object->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(steps.frames.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"a timed sequence cannot start on the inactive object owner"});
}

TEST_F(Routine_test, ASequenceThatStopsItselfEndsAtItsNextWait) {
    struct Self {
        // The pointers come in as parameters, which a coroutine copies into its own frame, so they
        // stay valid across the wait.
        static Routine Run(Owner* o, Steps* s) {
            s->Mark();
            // The body is still running inside StartRoutine here, so its coroutine frame has to
            // survive until the next suspension: the second mark is made in frame 1, the third is
            // not.
            o->StopAllRoutines();
            s->Mark();
            co_await NextFrame();
            s->Mark();
        }
    };
    owner->StartRoutine(Self::Run(owner, &steps));
    RunFrames(2);
    EXPECT_EQ(steps.frames, (std::vector<long>{1, 1}));
}

TEST_F(Routine_test, DelayedCallsFireOnceAndCanBeCancelled) {
    Scheduler& s = world.GetScheduler();
    int fired = 0, cancelled = 0;
    s.Invoke(owner, "Fire", 0.05f, [&] { ++fired; });
    // Same delay as "Fire", which makes that call the control: it proves the time came while this
    // one stayed cancelled.
    s.Invoke(owner, "Cancel", 0.05f, [&] { ++cancelled; });
    EXPECT_TRUE(owner->IsInvoking("Cancel"));
    owner->CancelInvoke("Cancel");
    EXPECT_FALSE(owner->IsInvoking("Cancel"));
    // Stopping sequences leaves delayed calls alone.
    owner->StopAllRoutines();
    RunFrames(2);
    EXPECT_EQ(fired, 0);
    RunFrames(1);  // 3 frames = 0.05 s
    EXPECT_EQ(fired, 1);
    // Long enough for another 0.05 s to pass, so a repeating call would show.
    RunFrames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}
