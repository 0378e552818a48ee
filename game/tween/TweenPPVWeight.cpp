#include "tween/TweenPPVWeight.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenPPVWeight) {
    type.Field("valueIn", &TweenPPVWeight::valueIn)
        .Field("valueOut", &TweenPPVWeight::valueOut)
        .Field("timeIn", &TweenPPVWeight::timeIn)
        .Field("timeOut", &TweenPPVWeight::timeOut)
        .Field("easeIn", &TweenPPVWeight::easeIn)
        .Field("easeOut", &TweenPPVWeight::easeOut)
        .Field("delayIn", &TweenPPVWeight::delayIn)
        .Field("delayOut", &TweenPPVWeight::delayOut)
        .Field("startState", &TweenPPVWeight::startState)
        .Field("activeWhenIn", &TweenPPVWeight::activeWhenIn)
        .Field("disactiveWhenOut", &TweenPPVWeight::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenPPVWeight::destroyWhenOut)
        .Field("relative", &TweenPPVWeight::relative)
        .Field("multiplier", &TweenPPVWeight::multiplier)
        .Field("ignoreTimeScale", &TweenPPVWeight::ignoreTimeScale)
        .Field("onInComplete", &TweenPPVWeight::onInComplete)
        .Field("onOutComplete", &TweenPPVWeight::onOutComplete)
        .Method("In", &TweenPPVWeight::In)
        .Method("Out", &TweenPPVWeight::Out)
        .Method("ForceIn", &TweenPPVWeight::ForceIn)
        .Method("ForceOut", &TweenPPVWeight::ForceOut)
        .Method("ForceSetState", &TweenPPVWeight::ForceSetState)
        .Method("SetState", &TweenPPVWeight::SetState)
        .Method("SetTimeIn", &TweenPPVWeight::SetTimeIn)
        .Method("SetTimeOut", &TweenPPVWeight::SetTimeOut)
        .Method("OnInComplete", &TweenPPVWeight::OnInComplete)
        .Method("OnOutComplete", &TweenPPVWeight::OnOutComplete);
}

TweenPPVWeight::TweenPPVWeight() {
    valueIn = 1;
    valueOut = 0;
    timeIn = 1;
    timeOut = 1;
}

void TweenPPVWeight::Awake() { volume = GameObject().GetComponent<engine::PostProcessVolume>(); }

float TweenPPVWeight::OriginValue() {
    if (!originValueSetted) {
        originValueSetted = true;
        const engine::PostProcessVolume* target = volume.Get();
        originValue = target ? target->weight : 0.0f;
    }
    return originValue;
}

void TweenPPVWeight::Start() {
    // A component driven before its first frame keeps what it was given.
    if (!ignoreStartState) ApplyStartState();
}

void TweenPPVWeight::SetState(bool value) {
    ignoreStartState = true;
    if (value == state) return;
    if (activeWhenIn) GameObject().SetActive(true);
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
}

void TweenPPVWeight::SetValue(float value) {
    curValue = value;
    engine::PostProcessVolume* target = volume.Get();
    if (!target) return;
    if (relative) {
        target->weight = OriginValue() + value;
    } else if (multiplier) {
        target->weight = OriginValue() * value;
    } else {
        target->weight = value;
    }
}

void TweenPPVWeight::OnInComplete() {
    state = true;
    onInComplete.Invoke();
}

void TweenPPVWeight::OnOutComplete() {
    state = false;
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}
