/*
 * Drives a position tween through its state calls, timing options and write targets, reading X
 * after quarter-second frames. The model tests share a scene that has settled at x 0 and moves 10
 * units a second, so a tween from out to in reads ten times the seconds it has run. The target
 * tests force the state instead, to see which coordinates are written and from which origin.
 */
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/ui/UIRect.h"
#include "tween/TweenPosition.h"

namespace {

using engine::Vec3;

// Out at x 0, in at x 10, one second each way, linear, already settled out.
struct PositionScene : TweenTestScene<TweenPosition> {
    PositionScene() {
        Linear();
        tween->valueIn = Vec3(10, 0, 0);
        tween->valueOut = Vec3(0, 0, 0);
        tween->timeIn = 1;
        tween->timeOut = 1;
        Frame();
    }
    float X() const { return object->transform.LocalPosition().x; }
};

TEST(TweenPosition_Model, InAndOutJumpToTheOppositeEndAndInterruptWithoutCompleting) {
    PositionScene s;
    s.tween->Out();
    EXPECT_FALSE(s.tween->State());
    s.Seconds(1);
    EXPECT_EQ(s.outs, 0) << "Out on a component that is out does nothing";

    s.tween->In();
    EXPECT_TRUE(s.tween->State());
    s.Seconds(1);
    EXPECT_FLOAT_EQ(s.X(), 10);
    EXPECT_EQ(s.ins, 1);
    s.tween->In();
    s.Seconds(1);
    EXPECT_EQ(s.ins, 1) << "In on a component that is in: no tween, no event";

    s.tween->Out();
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.X(), 5);
    s.tween->In();
    EXPECT_FLOAT_EQ(s.X(), 0) << "In during an out tween jumps to valueOut first";
    // One frame is a quarter of the one-second tween, so 2.5 shows it started over from 0 and not
    // from the 5 where Out was broken off.
    s.Frame();
    EXPECT_FLOAT_EQ(s.X(), 2.5f);
    s.Seconds(2);
    EXPECT_EQ(s.outs, 0) << "the interrupted out tween never completes";
    EXPECT_EQ(s.ins, 2);
    EXPECT_FLOAT_EQ(s.X(), 10);
}

TEST(TweenPosition_Model, StateWriteTweensFromTheLastWrittenValue) {
    PositionScene s;
    s.tween->SetState(true);
    s.Seconds(0.5f);
    ASSERT_FLOAT_EQ(s.X(), 5);
    // A direct write turns back from where the value is, without a jump.
    s.tween->SetState(false);
    EXPECT_FLOAT_EQ(s.X(), 5);
    // The way back takes the whole timeOut from wherever it starts: half a second brings 5 to 2.5,
    // not to 0.
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.X(), 2.5f);
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.X(), 0);
    EXPECT_EQ(s.ins, 0);
    EXPECT_EQ(s.outs, 1);

    // ForceIn on a component that is in still replays the whole tween.
    s.tween->ForceSetState(true);
    ASSERT_FLOAT_EQ(s.X(), 10);
    // The state is already in and X is 10, so In would do nothing here; ForceIn starts over from
    // valueOut.
    s.tween->ForceIn();
    EXPECT_FLOAT_EQ(s.X(), 0);
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.X(), 5);
}

TEST(TweenPosition_Model, ForceSetStateLeavesARunningTweenInCharge) {
    PositionScene s;
    s.tween->In();
    s.Seconds(0.5f);
    s.tween->ForceSetState(false);
    EXPECT_FLOAT_EQ(s.X(), 0);
    EXPECT_FALSE(s.tween->State());
    s.Frame();
    // Three frames have run since In, hence 7.5: the forced write changed neither the tween's
    // elapsed time nor its ends.
    EXPECT_FLOAT_EQ(s.X(), 7.5f) << "the tween writes its own value again at its next step";
    s.Seconds(0.25f);
    EXPECT_TRUE(s.tween->State()) << "completion stores the state";
    EXPECT_EQ(s.ins, 1);
}

TEST(TweenPosition_Model, ZeroDurationCompletesAtTheNextUpdateNotInsideIn) {
    PositionScene s;
    s.tween->timeIn = 0;
    s.tween->In();
    // In places X at valueOut even with no time to run; the end value and the event both wait for
    // the update.
    EXPECT_FLOAT_EQ(s.X(), 0);
    EXPECT_EQ(s.ins, 0);
    s.Frame();
    EXPECT_FLOAT_EQ(s.X(), 10);
    EXPECT_EQ(s.ins, 1);
}

TEST(TweenPosition_Model, TriggerOutWhenInCompleteGoesInThenOutOnce) {
    PositionScene s;
    s.tween->triggerOutWhenInComplete = true;
    s.tween->In();
    s.Seconds(1);
    EXPECT_EQ(s.ins, 1);
    EXPECT_FALSE(s.tween->State()) << "the out tween starts from the completion handler";
    // Long enough for three more one-second tweens, so an out that set off another in would show
    // in the counters.
    s.Seconds(3);
    EXPECT_EQ(s.ins, 1);
    EXPECT_EQ(s.outs, 1);
    EXPECT_FLOAT_EQ(s.X(), 0);
}

TEST(TweenPosition_Model, DelayExternalDurationAndTimeScale) {
    PositionScene s;
    s.tween->delayIn = 0.5f;
    // With this duration X would have barely left 0 by the checks below, so reaching 5 means the
    // external second was used.
    s.tween->timeIn = 100;
    s.tween->externalTimeIn = [] { return 1.0f; };
    s.world.GetTime().timeScale = 0;
    // Real time is the default: a frozen game clock does not hold it up.
    s.tween->In();
    // The first half second is delay, the next is half of the tween, and the third completes it at
    // 1.5 s.
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.X(), 0);
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.X(), 5);
    s.Seconds(0.5f);
    EXPECT_EQ(s.ins, 1) << "the external source replaces timeIn";

    s.tween->ignoreTimeScale = false;
    s.tween->Out();
    s.Seconds(2);
    EXPECT_FLOAT_EQ(s.X(), 10) << "in game time the tween waits for the clock";
    s.world.GetTime().timeScale = 1;
    s.Seconds(1);
    EXPECT_EQ(s.outs, 1);
}

TEST(TweenPosition_Target, AxisFlagsAndUIRectangleIgnoresZ) {
    PositionScene s;
    s.object->transform.SetLocalPosition(Vec3(7, 8, 9));
    s.tween->valueIn = Vec3(10, 5, 6);
    // With y off, 8 stays although valueIn has 5.
    s.tween->y = false;
    s.tween->ForceSetState(true);
    EXPECT_EQ(s.object->transform.LocalPosition(), Vec3(10, 8, 6));

    engine::SceneObject* panel = s.world.CreateObject("Panel");
    auto* rect = panel->AddComponent<engine::UIRect>();
    rect->anchoredPosition = {3, 4};
    panel->transform.SetLocalPosition(Vec3(0, 0, 5));
    auto* onRect = panel->AddComponent<TweenPosition>();
    onRect->valueIn = Vec3(10, 20, 30);
    onRect->ForceSetState(true);
    EXPECT_EQ(rect->anchoredPosition, engine::Vec2(10, 20));
    EXPECT_EQ(panel->transform.LocalPosition(), Vec3(0, 0, 5)) << "z and the transform untouched";
}

TEST(TweenPosition_Target, RelativeOriginIsCapturedOnceAtTheFirstWrite) {
    TweenTestScene<TweenPosition> s(false);
    s.object->transform.SetLocalPosition(Vec3(5, 1, 0));
    s.tween->relative = true;
    s.tween->valueIn = Vec3(1, 1, 1);
    s.object->SetActive(true);
    s.Frame();
    EXPECT_EQ(s.object->transform.LocalPosition(), Vec3(5, 1, 0)) << "out at offset 0";
    s.object->transform.SetLocalPosition(Vec3(100, 100, 100));
    // Counted from the captured origin this is 5+1, 1+1, 0+1; from the moved position it would be
    // 101 on each axis.
    s.tween->ForceSetState(true);
    EXPECT_EQ(s.object->transform.LocalPosition(), Vec3(6, 2, 1)) << "later moves do not shift the origin";
    EXPECT_EQ(s.tween->OriginPos(), Vec3(5, 1, 0));

    engine::SceneObject* panel = s.world.CreateObject("Panel");
    auto* rect = panel->AddComponent<engine::UIRect>();
    rect->anchoredPosition = {3, 4};
    auto* onRect = panel->AddComponent<TweenPosition>();
    onRect->relative = true;
    onRect->valueIn = Vec3(1, 1, 1);
    onRect->ForceSetState(true);
    EXPECT_EQ(rect->anchoredPosition, engine::Vec2(4, 5));
    EXPECT_EQ(onRect->OriginPos(), Vec3(3, 4, 0)) << "a rectangle's origin has z 0";
}

}  // namespace
