#include "tween/TweenScale.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenScale) {
    type.Field("valueIn", &TweenScale::valueIn)
        .Field("valueOut", &TweenScale::valueOut)
        .Field("timeIn", &TweenScale::timeIn)
        .Field("timeOut", &TweenScale::timeOut)
        .Field("easeIn", &TweenScale::easeIn)
        .Field("easeOut", &TweenScale::easeOut)
        .Field("delayIn", &TweenScale::delayIn)
        .Field("delayOut", &TweenScale::delayOut)
        .Field("startState", &TweenScale::startState)
        .Field("activeWhenIn", &TweenScale::activeWhenIn)
        .Field("disactiveWhenOut", &TweenScale::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenScale::destroyWhenOut)
        .Field("x", &TweenScale::x)
        .Field("y", &TweenScale::y)
        .Field("z", &TweenScale::z)
        .Field("relative", &TweenScale::relative)
        .Field("ignoreTimeScale", &TweenScale::ignoreTimeScale)
        .Field("triggerOutWhenInComplete", &TweenScale::triggerOutWhenInComplete)
        .Field("onInComplete", &TweenScale::onInComplete)
        .Field("onOutComplete", &TweenScale::onOutComplete)
        .Method("In", &TweenScale::In)
        .Method("Out", &TweenScale::Out)
        .Method("ForceIn", &TweenScale::ForceIn)
        .Method("ForceOut", &TweenScale::ForceOut)
        .Method("ForceSetState", &TweenScale::ForceSetState)
        .Method("SetState", &TweenScale::SetState)
        .Method("OnInComplete", &TweenScale::OnInComplete)
        .Method("OnOutComplete", &TweenScale::OnOutComplete);
}

// A scale left at its defaults is flat in z when in: kept as authored data expects.
TweenScale::TweenScale() { valueIn = engine::Vec3(1, 1, 0); }

engine::Vec3 TweenScale::OriginScale() {
    if (!originScaleSetted) {
        originScaleSetted = true;
        originScale = GetTransform().LocalScale();
    }
    return originScale;
}

void TweenScale::Awake() { ApplyStartState(); }

void TweenScale::SetState(bool value) {
    if (value == state) return;
    if (activeWhenIn && value) GameObject().SetActive(true);
    state = value;
    StartTween(value, value ? timeIn : timeOut, ignoreTimeScale);
}

void TweenScale::SetValue(const engine::Vec3& value) {
    curValue = value;
    const engine::Vec3 origin = relative ? OriginScale() : engine::Vec3(0, 0, 0);
    engine::Vec3 scale = GetTransform().LocalScale();
    if (x) scale.x = value.x + origin.x;
    if (y) scale.y = value.y + origin.y;
    if (z) scale.z = value.z + origin.z;
    GetTransform().SetLocalScale(scale);
}

void TweenScale::OnInComplete() {
    onInComplete.Invoke();
    if (triggerOutWhenInComplete) Out();
}

void TweenScale::OnOutComplete() {
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}
