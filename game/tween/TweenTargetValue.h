#pragma once
// What the tweens of one float of a target component share (audio pitch,
// audio volume, post-processing weight): the target looked up at creation,
// an origin read once, values that are absolute, offsets from the origin
// (relative) or factors of it (multiplier; relative wins when both are set),
// the first-frame guard and the completion order. A member says how its
// target's value is read and written:
//     static float ReadTarget(const Target&);
//     static void WriteTarget(Target&, float);
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"
#include "tween/TweenValue.h"

template <class Self, class Target>
class TweenTargetValue : public TweenValue<Self, float> {
public:
    using Base = TweenValue<Self, float>;
    using typename Base::ExternalTimeDelegate;

    bool activeWhenIn = false;
    bool disactiveWhenOut = false;
    bool destroyWhenOut = false;
    bool relative = false;
    bool multiplier = false;
    bool ignoreTimeScale = true;
    ExternalTimeDelegate externalTimeIn;
    ExternalTimeDelegate externalTimeOut;

    // The target's value when first needed, captured once; 0 without a target.
    float OriginValue() {
        if (!originValueSetted) {
            originValueSetted = true;
            const Target* t = target.Get();
            originValue = t ? Self::ReadTarget(*t) : 0.0f;
        }
        return originValue;
    }
    float TimeIn() const { return this->timeIn; }
    void SetTimeIn(float value) { this->timeIn = value; }
    float TimeOut() const { return this->timeOut; }
    void SetTimeOut(float value) { this->timeOut = value; }

    void Awake() override { target = this->GameObject().template GetComponent<Target>(); }
    void Start() override {
        // A component driven before its first frame keeps what it was given.
        if (!ignoreStartState) this->ApplyStartState();
    }
    void SetState(bool value) {
        ignoreStartState = true;
        if (value == this->state) return;
        if (activeWhenIn) this->GameObject().SetActive(true);
        this->state = value;
        this->StartTween(value, this->DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
    }
    void SetValue(float value) {
        this->curValue = value;
        Target* t = target.Get();
        if (!t) return;
        if (relative) {
            Self::WriteTarget(*t, OriginValue() + value);
        } else if (multiplier) {
            Self::WriteTarget(*t, OriginValue() * value);
        } else {
            Self::WriteTarget(*t, value);
        }
    }
    void OnInComplete() {
        this->state = true;
        this->onInComplete.Invoke();
    }
    void OnOutComplete() {
        this->state = false;
        this->onOutComplete.Invoke();
        if (destroyWhenOut) engine::Destroy(&this->GameObject());
        if (disactiveWhenOut) this->GameObject().SetActive(false);
    }

    // The fields and by-name operations every member of this kind offers scene data.
    static void Describe(engine::TypeBuilder<Self>& type) {
        Base::DescribeCommon(type);
        type.Field("activeWhenIn", &Self::activeWhenIn)
            .Field("disactiveWhenOut", &Self::disactiveWhenOut)
            .Field("destroyWhenOut", &Self::destroyWhenOut)
            .Field("relative", &Self::relative)
            .Field("multiplier", &Self::multiplier)
            .Field("ignoreTimeScale", &Self::ignoreTimeScale)
            .Method("SetTimeIn", &Self::SetTimeIn)
            .Method("SetTimeOut", &Self::SetTimeOut);
    }

private:
    float originValue = 0;
    bool originValueSetted = false;
    engine::Ref<Target> target;
    bool ignoreStartState = false;
};
