/*
 * Checks the life of single tweens: when they read their start, what they write on a given frame,
 * when they complete and what their handles can still do. Tests tween plain local variables
 * through getter and setter lambdas, advance the world by hand and compare the value after each
 * step. Nothing moves between calls to Frame, except that Complete writes the end at once. Several
 * tests depend on the order in which tweens were started, because that is the order in which one
 * update handles them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tweening/Tweening.h"

using namespace engine;

namespace {

// 1/8 s frames keep every sum of frame times exact.
constexpr float DT = 0.125f;

class TweenSystem_test : public ::testing::Test {
protected:
    void RunFrames(int n, float dt = DT) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    // Getter and setter hold target by reference, so the variable must outlive every frame in
    // which the tween still plays. Loop-local targets below are done with before their scope ends.
    Tween TweenValue(float& target, float end, float duration) {
        return TweenTo([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
    }

    World world;
    float value = 0;
};

}  // namespace

TEST_F(TweenSystem_test, FirstUpdateAdvancesByItsFrameWithTheDefaultRules) {
    Tween t = TweenValue(value, 8, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(value, 0);  // nothing is written before the first update
    world.Frame(0.25f);
    // OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375, so the value is 3.5: the first update
    // plays its whole frame instead of only reading the start.
    EXPECT_FLOAT_EQ(value, 8 * Evaluate(Ease::OutQuad, 0.25f));
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    RunFrames(3, 0.25f);
    EXPECT_EQ(value, 8);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenSystem_test, CompletesOnTheFrameItsTimeRunsOut) {
    struct Case {
        const char* what;
        float duration, delay, dt;
        // Number of the update that has to complete the tween, counted from 1. A delay of 0.25 and
        // a duration of 1 make 1.25 s, which is five frames of 0.25 s.
        int frame;
    };
    const Case cases[] = {
        {"duration 0 on its first update", 0, 0, 1.0f / 60, 1},
        {"duration 0 after its delay", 0, 0.5f, 0.25f, 2},
        {"a whole number of frames", 1, 0, 0.25f, 4},
        {"float frames that sum just short", 0.3f, 0, 0.1f, 3},
        {"sixty frames a second", 0.1f, 0, 1.0f / 60, 6},
        {"delay then play", 1, 0.25f, 0.25f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float v = 0;
        int completions = 0;
        Tween t = TweenValue(v, 5, c.duration).SetDelay(c.delay).OnComplete([&] { ++completions; });
        // Stops one update early, so that completing too soon fails as well as completing too
        // late.
        RunFrames(c.frame - 1, c.dt);
        EXPECT_TRUE(t.IsActive());
        EXPECT_EQ(completions, 0);
        world.Frame(c.dt);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(v, 5);
        RunFrames(3, c.dt);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenSystem_test, LatestStartedPrevailsWhileBothRun) {
    // Both begin in the same update; the later reads the value the earlier just wrote.
    Tween first = TweenValue(value, 10, 0.5f).SetEase(Ease::Linear);
    TweenValue(value, -10, 1).SetEase(Ease::Linear);
    std::vector<float> seen;
    // The later tween runs from 5 to -10, a span of -15, so each quarter second takes off 3.75: 5
    // - 3.75 = 1.25, then -2.5, and so on.
    for (int i = 0; i < 4; ++i) {
        world.Frame(0.25f);
        seen.push_back(value);
    }
    // 5 is where the later one starts; the first one's end (10) never shows.
    EXPECT_EQ(seen, (std::vector<float>{1.25f, -2.5f, -6.25f, -10}));
    EXPECT_FALSE(first.IsActive());

    // A later, shorter tween wins only while it runs; then the earlier writes again.
    value = 0;
    TweenValue(value, 10, 1).SetEase(Ease::Linear);
    world.Frame(0.25f);
    TweenValue(value, -10, 0.25f);
    world.Frame(0.25f);
    EXPECT_EQ(value, -10);
    // The earlier tween kept its own time while it was covered, so it goes on at three quarters of
    // its way, 7.5, and not from -10.
    world.Frame(0.25f);
    EXPECT_EQ(value, 7.5f);
}

TEST_F(TweenSystem_test, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween killed = TweenValue(value, 10, 1).SetEase(Ease::Linear).OnComplete(count);
    world.Frame(0.25f);
    killed.Kill();
    RunFrames(10);
    EXPECT_EQ(value, 2.5f);
    EXPECT_FALSE(killed.IsActive());
    // The handle is dead by now: a second Kill changes nothing, and Complete neither writes 10 nor
    // calls back.
    killed.Kill();
    killed.Complete();
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(completions, 0);

    float other = 0;
    Tween completed = TweenValue(other, 10, 1).OnComplete(count);
    world.Frame(0.25f);
    completed.Complete();
    EXPECT_EQ(other, 10);
    EXPECT_EQ(completions, 1);
    RunFrames(10);
    EXPECT_EQ(completions, 1);

    // Completing during the delay still reads the start value first.
    Tween early = TweenValue(other, -4, 1).SetDelay(5).SetRelative().OnComplete(count);
    early.Complete();
    // The start read is 10, where the tween before left it, and the relative -4 makes the end 6.
    // Without that read the result would be -4.
    EXPECT_EQ(other, 6);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenSystem_test, LoopsEndWhereTheirLastPlayEnds) {
    struct Case {
        int plays;
        LoopType type;
        std::vector<float> frames;  // value after each 1/8 s frame of a 1/4 s linear tween to 8
    };
    // A play that ends on a frame already shows the start of the next one. That is why Restart
    // gives 0 on its second frame and reaches 8 only at the very end, while an even number of yoyo
    // plays finishes on the start value.
    const Case cases[] = {
        {1, LoopType::Restart, {4, 8}},
        {2, LoopType::Yoyo, {4, 8, 4, 0}},
        {3, LoopType::Yoyo, {4, 8, 4, 0, 4, 8}},
        {2, LoopType::Restart, {4, 0, 4, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plays << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        float v = 0;
        int completions = 0;
        Tween t = TweenValue(v, 8, 0.25f).SetEase(Ease::Linear).SetLoops(c.plays, c.type).OnComplete([&] {
            ++completions;
        });
        std::vector<float> seen;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            world.Frame(DT);
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.frames);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(completions, 1);
    }

    float endless = 0;
    Tween forever = TweenValue(endless, 8, 0.25f).SetLoops(INFINITE_LOOPS, LoopType::Yoyo);
    // 1000 frames of 1/8 s are 125 s, or 500 plays.
    RunFrames(1000);
    EXPECT_TRUE(forever.IsActive());
    forever.Kill();
}

// A key flashes pink and ends back at black: 0.1 s, linear, two yoyo plays, at 60 frames a second.
TEST_F(TweenSystem_test, YoyoKeyFlashEndsOnItsStartColour) {
    const Color black = Color::Black();
    const Color pink(1, 0.4f, 0.7f, 1);
    Color key = black;
    int completions = 0;
    TweenTo([&] { return key; }, [&](const Color& c) { key = c; }, pink, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // One play takes six frames: frame 3 is half-way, with green at 0.2 of 0.4, frame 6 is the
    // turn and frame 12 the end.
    RunFrames(3, 1.0f / 60);
    EXPECT_NEAR(key.g, 0.2f, 1e-5f);
    RunFrames(3, 1.0f / 60);
    EXPECT_EQ(key, pink);
    // Eleven frames in all, one before the last.
    RunFrames(5, 1.0f / 60);
    EXPECT_EQ(completions, 0);
    world.Frame(1.0f / 60);
    EXPECT_EQ(key, black);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenSystem_test, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    TweenValue(value, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    float other = 0;
    TweenValue(other, 8, 1).SetDelay(0.375f).SetEase(Ease::Linear);
    world.Frame(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(other, 0);
    value = 4;  // moved by someone else while the tween waits
    world.Frame(0.25f);
    // The delay ended exactly here: the start is read and nothing has played yet.
    EXPECT_EQ(value, 4);
    // The 1/8 s left over after this delay already counts.
    EXPECT_EQ(other, 1);
    // A quarter of the way from 4 to 10 is 4 + 6 * 0.25 = 5.5; a start read when the tween was
    // made would give 2.5.
    world.Frame(0.25f);
    EXPECT_EQ(value, 5.5f);
}

TEST_F(TweenSystem_test, GameTimeFreezesAtTimeScaleZeroRealTimeDoesNot) {
    float game = 0, real = 0;
    TweenValue(game, 1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time, so two frames at scale 0 still bring it to
    // 0.5.
    TweenValue(real, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    world.GetTime().timeScale = 0;
    RunFrames(2, 0.25f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 0.5f);
    world.GetTime().timeScale = 0.5f;
    // At half speed this frame is worth 0.125 s to the game tween and the full 0.25 s to the
    // other.
    world.Frame(0.25f);
    EXPECT_EQ(game, 0.125f);
    EXPECT_EQ(real, 0.75f);
}

TEST_F(TweenSystem_test, EachValueTypeMixesItsOwnWay) {
    Vec2 v2(0, 0);
    Vec4 v4(0, 0, 0, 0);
    Color colour = Color::Black();
    Quat turn = QuatFromEuler({0, 0, 0});
    TweenTo([&] { return v2; }, [&](const Vec2& v) { v2 = v; }, Vec2(2, -4), 0.5f).SetEase(Ease::Linear);
    TweenTo([&] { return v4; }, [&](const Vec4& v) { v4 = v; }, Vec4(4, 0, 0, 8), 0.5f).SetEase(Ease::Linear);
    TweenTo([&] { return colour; }, [&](const Color& c) { colour = c; }, Color(1, 1, 1, 0), 0.5f)
        .SetEase(Ease::Linear);
    TweenTo([&] { return turn; }, [&](const Quat& q) { turn = q; }, QuatFromEuler({0, 90, 0}), 0.5f)
        .SetEase(Ease::Linear);
    // Half-way through all four. Alpha is mixed like the other channels: black starts at 1 and the
    // end has 0, hence 0.5.
    world.Frame(0.25f);
    EXPECT_EQ(v2, Vec2(1, -2));
    EXPECT_EQ(v4, Vec4(2, 0, 0, 4));
    EXPECT_EQ(colour, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(EulerFromQuat(turn).y, 45, 1e-3f);
    world.Frame(0.25f);
    EXPECT_NEAR(EulerFromQuat(turn).y, 90, 1e-3f);
}

TEST_F(TweenSystem_test, RelativeEndIsAnOffsetFromTheStart) {
    value = 3;
    TweenValue(value, 2, 1).SetRelative();
    Quat turn = QuatFromEuler({0, 90, 0});
    // Rotations combine instead of adding up by component; both turn about y, so 90 and 45 give
    // 135 in either order.
    TweenTo([&] { return turn; }, [&](const Quat& q) { turn = q; }, QuatFromEuler({0, 45, 0}), 1).SetRelative();
    RunFrames(8);
    EXPECT_EQ(value, 5);
    EXPECT_NEAR(EulerFromQuat(turn).y, 135, 1e-3f);
}

TEST_F(TweenSystem_test, CallbacksMayStartAndKillTweens) {
    float started = 0, victim = 0, self = 0;
    // Declared ahead of the lambdas that capture them by reference. Both handles are filled in
    // before the first frame, which is the earliest a callback can run.
    Tween victimTween, selfTween;
    int selfCompletions = 0;
    TweenValue(value, 1, 0.125f).OnComplete([&] {
        // This tween was started before the victim, so its callback runs while the victim still
        // waits for its turn in the same update.
        victimTween.Kill();
        TweenValue(started, 8, 1).SetEase(Ease::Linear);
    });
    victimTween = TweenValue(victim, 8, 1).SetEase(Ease::Linear);
    selfTween = TweenValue(self, 1, 0.125f).OnComplete([&] {
        ++selfCompletions;
        // The tween has already completed when its callback runs, so neither call may complete it
        // a second time or call back again.
        selfTween.Complete();
        selfTween.Kill();
    });
    world.Frame(DT);
    EXPECT_EQ(value, 1);
    // Killed before its turn in this update: it never wrote.
    EXPECT_EQ(victim, 0);
    EXPECT_FALSE(victimTween.IsActive());
    // Started during the update: it waits for the next frame.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(selfCompletions, 1);
    world.Frame(DT);
    // One frame of its own: an eighth of the way to 8.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(victim, 0);
    EXPECT_EQ(selfCompletions, 1);
}

TEST_F(TweenSystem_test, StaleHandlesReachNothing) {
    Tween old = TweenValue(value, 1, 0);
    world.Frame(DT);
    // The next tween takes the finished one's place in the pool.
    float other = 0;
    Tween fresh = TweenValue(other, 8, 0.5f);
    old.Kill();
    // Had this reached the new tween, it would still be waiting at the last check and other would
    // be 0.
    old.SetDelay(10);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    // A handle made without a tween accepts the same calls; setters can still be chained and
    // Elapsed gives 0.
    Tween none;
    none.Kill();
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.SetEase(Ease::Linear).Elapsed(), 0);
    world.Frame(0.25f);
    // 0.25 s is half of the duration, where OutQuad stands at 0.75.
    EXPECT_EQ(other, 8 * 0.75f);
}
