#pragma once
// What the tweening members of the family share: the in and out values with
// their durations, easings and delays, the start state, the two completion
// events, and the in/out operations that jump to the opposite end before
// writing State. `Self` (the member itself) supplies SetValue, SetState and
// the two completion handlers; they differ member by member, so the base
// only calls them and never decides what they do.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/tweening/Tweening.h"

template <class Self, class V>
class TweenValue : public engine::Component {
public:
    // A scene-provided source of a tween's duration, in seconds.
    using ExternalTimeDelegate = std::function<float()>;

    V valueIn{};
    V valueOut{};
    // Seconds.
    float timeIn = 0;
    float timeOut = 0;
    engine::Ease easeIn = engine::Ease::OutCubic;
    engine::Ease easeOut = engine::Ease::OutCubic;
    // Seconds before the tween starts moving.
    float delayIn = 0;
    float delayOut = 0;
    bool startState = false;
    engine::Event onInComplete;
    engine::Event onOutComplete;

    bool State() const { return state; }

    // Already in: nothing. Otherwise the in tween always plays from the out value.
    void In() {
        if (state) return;
        Me().SetValue(valueOut);
        Me().SetState(true);
    }
    void Out() {
        if (!state) return;
        Me().SetValue(valueIn);
        Me().SetState(false);
    }
    void ForceIn() {
        ForceSetState(false);
        In();
    }
    void ForceOut() {
        ForceSetState(true);
        Out();
    }
    // Moves in from `from` to `to` over `seconds`, starting at `from` however far a tween had gone.
    void InBetween(const V& from, const V& to, float seconds) {
        valueOut = from;
        valueIn = to;
        timeIn = seconds;
        ForceIn();
    }
    // The same outwards: from `from` (the in value) to `to` (the out value).
    void OutBetween(const V& from, const V& to, float seconds) {
        valueIn = from;
        valueOut = to;
        timeOut = seconds;
        ForceOut();
    }
    // Shows the value of `value` at once. A running tween is left alone and
    // overwrites this from its next step, on purpose: the widgets call this
    // right before In/Out, which stop it anyway.
    void ForceSetState(bool value) {
        state = value;
        Me().SetValue(value ? valueIn : valueOut);
    }

    // A tween of a destroyed component has nothing left to write.
    void OnDestroy() override { tween.Kill(); }

    // The fields and by-name operations every member offers scene data; a
    // member's registration adds its own after these.
    static void DescribeCommon(engine::TypeBuilder<Self>& type) {
        type.Field("valueIn", &Self::valueIn)
            .Field("valueOut", &Self::valueOut)
            .Field("timeIn", &Self::timeIn)
            .Field("timeOut", &Self::timeOut)
            .Field("easeIn", &Self::easeIn)
            .Field("easeOut", &Self::easeOut)
            .Field("delayIn", &Self::delayIn)
            .Field("delayOut", &Self::delayOut)
            .Field("startState", &Self::startState)
            .Field("onInComplete", &Self::onInComplete)
            .Field("onOutComplete", &Self::onOutComplete)
            .Method("In", &Self::In)
            .Method("Out", &Self::Out)
            .Method("ForceIn", &Self::ForceIn)
            .Method("ForceOut", &Self::ForceOut)
            .Method("ForceSetState", &Self::ForceSetState)
            .Method("SetState", &Self::SetState)
            .Method("OnInComplete", &Self::OnInComplete)
            .Method("OnOutComplete", &Self::OnOutComplete);
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

    void ApplyStartState() {
        state = startState;
        Me().SetValue(startState ? valueIn : valueOut);
    }

    // Stops the current tween where it is (no completion) and tweens from the
    // value last written to the value of the side `in`.
    void StartTween(bool in, float duration, bool ignoreTimeScale) {
        tween.Kill();
        engine::Ref<Self> self(&Me());
        tween = engine::TweenTo(
                    [self] { return self ? self->curValue : V{}; },
                    [self](const V& v) {
                        if (self) self->SetValue(v);
                    },
                    in ? valueIn : valueOut, duration)
                    .SetEase(in ? easeIn : easeOut)
                    .SetDelay(in ? delayIn : delayOut)
                    .SetUpdate(ignoreTimeScale)
                    .SetTarget(&GameObject())
                    .OnComplete([self, in] {
                        if (!self) return;
                        if (in) {
                            self->OnInComplete();
                        } else {
                            self->OnOutComplete();
                        }
                    });
    }

    // The duration of the side `in`: the scene's source when it has one.
    float DurationOf(bool in, const ExternalTimeDelegate& externalIn, const ExternalTimeDelegate& externalOut) const {
        if (in) return externalIn ? externalIn() : timeIn;
        return externalOut ? externalOut() : timeOut;
    }

    // The value most recently passed to SetValue, before relative or multiplier.
    V curValue{};
    engine::Tween tween;
    bool state = false;
};
