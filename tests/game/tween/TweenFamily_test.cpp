// The differences between members that the shared model does not settle:
// whether the start state waits for a write, which state change activates
// the object, and what an out completion does in which order.
#include <gtest/gtest.h>

#include "TweenTestScene.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "tween/TweenAlpha.h"
#include "tween/TweenAudioPitch.h"
#include "tween/TweenAudioVolume.h"
#include "tween/TweenColor.h"
#include "tween/TweenPosition.h"
#include "tween/TweenRotation.h"
#include "tween/TweenScale.h"

namespace {

struct StartStateResult {
    bool afterFirstFrame;
    bool afterCompletion;
};

// Goes in before the first frame, with startState false and a one-second tween.
template <class T>
StartStateResult DriveBeforeFirstFrame() {
    TweenTestScene<T> s(false);
    s.tween->startState = false;
    s.tween->timeIn = 1;
    s.object->SetActive(true);
    s.tween->In();
    s.Frame();
    const bool first = s.tween->State();
    s.Seconds(1);
    return {first, s.tween->State()};
}

TEST(TweenFamily_StartState, GuardedMembersKeepWhatTheyWereGivenBeforeTheirFirstFrame) {
    struct Case {
        const char* member;
        StartStateResult got;
        StartStateResult want;
    };
    const Case cases[] = {
        {"TweenPosition", DriveBeforeFirstFrame<TweenPosition>(), {true, true}},
        {"TweenAudioPitch", DriveBeforeFirstFrame<TweenAudioPitch>(), {true, true}},
        {"TweenAudioVolume", DriveBeforeFirstFrame<TweenAudioVolume>(), {true, true}},
        // Applied at creation, so the first frame has nothing left to apply.
        {"TweenScale", DriveBeforeFirstFrame<TweenScale>(), {true, true}},
        // No guard: the first frame stores startState again, and the tween
        // still running sets it back when it completes.
        {"TweenAlpha", DriveBeforeFirstFrame<TweenAlpha>(), {false, true}},
        {"TweenColor", DriveBeforeFirstFrame<TweenColor>(), {false, true}},
        // Its completion does not write the state at all.
        {"TweenRotation", DriveBeforeFirstFrame<TweenRotation>(), {false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.afterFirstFrame, c.want.afterFirstFrame) << c.member;
        EXPECT_EQ(c.got.afterCompletion, c.want.afterCompletion) << c.member;
    }
}

struct ActivationResult {
    bool activeAfterOut;
    bool activeAfterIn;
};

// An inactive object that is in goes out, is switched off again, then comes in.
template <class T>
ActivationResult ChangeWhileInactive() {
    TweenTestScene<T> s;
    if constexpr (requires { s.tween->activeWhenIn; }) s.tween->activeWhenIn = true;
    s.Frame();
    s.tween->ForceSetState(true);
    s.object->SetActive(false);
    s.tween->Out();
    const bool afterOut = s.object->ActiveSelf();
    s.object->SetActive(false);
    s.tween->In();
    return {afterOut, s.object->ActiveSelf()};
}

TEST(TweenFamily_Activation, ActiveWhenInActsOnEitherChangeOrOnGoingInOnly) {
    struct Case {
        const char* member;
        ActivationResult got;
        ActivationResult want;
    };
    const Case cases[] = {
        {"TweenPosition", ChangeWhileInactive<TweenPosition>(), {true, true}},
        {"TweenColor", ChangeWhileInactive<TweenColor>(), {true, true}},
        {"TweenAudioPitch", ChangeWhileInactive<TweenAudioPitch>(), {true, true}},
        {"TweenAudioVolume", ChangeWhileInactive<TweenAudioVolume>(), {true, true}},
        {"TweenAlpha", ChangeWhileInactive<TweenAlpha>(), {false, true}},
        {"TweenScale", ChangeWhileInactive<TweenScale>(), {false, true}},
        {"TweenRotation", ChangeWhileInactive<TweenRotation>(), {false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.activeAfterOut, c.want.activeAfterOut) << c.member;
        EXPECT_EQ(c.got.activeAfterIn, c.want.activeAfterIn) << c.member;
    }
}

struct OutCompletion {
    bool activeAtEvent;
    bool destroyingAtEvent;
    // The state as the event sees it, after the handler has (or has not) written it.
    bool stateAfter;
    bool objectGone;
};

// Goes out with destruction and deactivation on; halfway the state is forced
// back to in, to see whether completion writes it again.
template <class T>
OutCompletion CompleteOut() {
    TweenTestScene<T> s;
    s.tween->timeOut = 1;
    s.tween->destroyWhenOut = true;
    s.tween->disactiveWhenOut = true;
    OutCompletion result{};
    s.tween->onOutComplete.AddListener([&] {
        result.activeAtEvent = s.object->ActiveSelf();
        result.destroyingAtEvent = s.object->IsDestroying();
        result.stateAfter = s.tween->State();
    });
    s.Frame();
    s.tween->ForceSetState(true);
    s.tween->Out();
    s.Seconds(0.5f);
    s.tween->ForceSetState(true);
    const engine::ObjectRef ref(s.object);
    s.Seconds(0.5f);
    result.objectGone = !ref;
    EXPECT_EQ(s.outs, 1);
    return result;
}

TEST(TweenFamily_Completion, OutCompletionOrderAndStateWrite) {
    struct Case {
        const char* member;
        OutCompletion got;
        OutCompletion want;
    };
    const Case cases[] = {
        // The event first, then destruction, then deactivation.
        {"TweenPosition", CompleteOut<TweenPosition>(), {true, false, false, true}},
        {"TweenAudioPitch", CompleteOut<TweenAudioPitch>(), {true, false, false, true}},
        {"TweenAudioVolume", CompleteOut<TweenAudioVolume>(), {true, false, false, true}},
        // As above, but the state stays as it was forced.
        {"TweenScale", CompleteOut<TweenScale>(), {true, false, true, true}},
        // Destruction and deactivation first, the event last.
        {"TweenAlpha", CompleteOut<TweenAlpha>(), {false, true, false, true}},
        {"TweenColor", CompleteOut<TweenColor>(), {false, true, false, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.activeAtEvent, c.want.activeAtEvent) << c.member;
        EXPECT_EQ(c.got.destroyingAtEvent, c.want.destroyingAtEvent) << c.member;
        EXPECT_EQ(c.got.stateAfter, c.want.stateAfter) << c.member;
        EXPECT_EQ(c.got.objectGone, c.want.objectGone) << c.member;
    }
}

TEST(TweenFamily_Scene, EventsCallTheOperationsByName) {
    TweenTestScene<TweenAlpha> s;
    s.tween->startState = false;
    s.Frame();
    engine::Event press;
    press.AddSceneListener({s.object, "TweenAlpha", "Switch", {}, false});
    engine::EventT<bool> toggle;
    toggle.AddSceneListener({s.object, "TweenAlpha", "SetState", {}, true});
    press.Invoke();
    EXPECT_TRUE(s.tween->State());
    toggle.Invoke(false);
    EXPECT_FALSE(s.tween->State());
}

// Scene data sets the shared fields and calls the shared operations by name
// on every member, and each member's own field beside them.
TEST(TweenFamily_Scene, EveryMemberRegistersTheSharedFieldsAndItsOwn) {
    const char* const sharedFields[] = {"valueIn", "valueOut", "timeIn",   "timeOut",      "easeIn",       "easeOut",
                                        "delayIn", "delayOut", "startState", "onInComplete", "onOutComplete"};
    const char* const sharedMethods[] = {"In", "Out", "ForceIn", "ForceOut", "ForceSetState", "SetState", "OnInComplete", "OnOutComplete"};
    const struct {
        const char* member;
        const char* ownField;
    } members[] = {
        {"TweenAlpha", "triggerOutWhenInComplete"}, {"TweenColor", "activeWhenIn"},     {"TweenMPB", "valueName"},
        {"TweenOutlineWidth", "enableWhenIn"},      {"TweenPosition", "relative"},      {"TweenRotation", "x"},
        {"TweenScale", "z"},                         {"TweenAudioPitch", "multiplier"}, {"TweenAudioVolume", "relative"},
        {"TweenPPVWeight", "ignoreTimeScale"},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.member);
        const engine::ComponentType* type = engine::TypeRegistry::Find(m.member);
        ASSERT_NE(type, nullptr);
        for (const char* field : sharedFields) EXPECT_NE(type->FindField(field), nullptr) << field;
        for (const char* method : sharedMethods) EXPECT_NE(type->FindMethod(method), nullptr) << method;
        EXPECT_NE(type->FindField(m.ownField), nullptr) << m.ownField;
    }
}

}  // namespace
