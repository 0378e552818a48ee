#include "tween/TweenAudioPitch.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenAudioPitch) {
    type.Field("valueIn", &TweenAudioPitch::valueIn)
        .Field("valueOut", &TweenAudioPitch::valueOut)
        .Field("timeIn", &TweenAudioPitch::timeIn)
        .Field("timeOut", &TweenAudioPitch::timeOut)
        .Field("easeIn", &TweenAudioPitch::easeIn)
        .Field("easeOut", &TweenAudioPitch::easeOut)
        .Field("delayIn", &TweenAudioPitch::delayIn)
        .Field("delayOut", &TweenAudioPitch::delayOut)
        .Field("startState", &TweenAudioPitch::startState)
        .Field("activeWhenIn", &TweenAudioPitch::activeWhenIn)
        .Field("disactiveWhenOut", &TweenAudioPitch::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenAudioPitch::destroyWhenOut)
        .Field("relative", &TweenAudioPitch::relative)
        .Field("multiplier", &TweenAudioPitch::multiplier)
        .Field("ignoreTimeScale", &TweenAudioPitch::ignoreTimeScale)
        .Field("onInComplete", &TweenAudioPitch::onInComplete)
        .Field("onOutComplete", &TweenAudioPitch::onOutComplete)
        .Method("In", &TweenAudioPitch::In)
        .Method("Out", &TweenAudioPitch::Out)
        .Method("ForceIn", &TweenAudioPitch::ForceIn)
        .Method("ForceOut", &TweenAudioPitch::ForceOut)
        .Method("ForceSetState", &TweenAudioPitch::ForceSetState)
        .Method("SetState", &TweenAudioPitch::SetState)
        .Method("SetTimeIn", &TweenAudioPitch::SetTimeIn)
        .Method("SetTimeOut", &TweenAudioPitch::SetTimeOut)
        .Method("OnInComplete", &TweenAudioPitch::OnInComplete)
        .Method("OnOutComplete", &TweenAudioPitch::OnOutComplete);
}

TweenAudioPitch::TweenAudioPitch() {
    valueIn = 2;
    valueOut = 1;
}

void TweenAudioPitch::Awake() { audioSource = GameObject().GetComponent<engine::AudioPlayer>(); }

float TweenAudioPitch::OriginValue() {
    if (!originValueSetted) {
        originValueSetted = true;
        const engine::AudioPlayer* player = audioSource.Get();
        originValue = player ? player->Pitch() : 0.0f;
    }
    return originValue;
}

void TweenAudioPitch::Start() {
    // A component driven before its first frame keeps what it was given.
    if (!ignoreStartState) ApplyStartState();
}

void TweenAudioPitch::SetState(bool value) {
    ignoreStartState = true;
    if (value == state) return;
    if (activeWhenIn) GameObject().SetActive(true);
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
}

void TweenAudioPitch::SetValue(float value) {
    curValue = value;
    engine::AudioPlayer* player = audioSource.Get();
    if (!player) return;
    if (relative) {
        player->SetPitch(OriginValue() + value);
    } else if (multiplier) {
        player->SetPitch(OriginValue() * value);
    } else {
        player->SetPitch(value);
    }
}

void TweenAudioPitch::OnInComplete() {
    state = true;
    onInComplete.Invoke();
}

void TweenAudioPitch::OnOutComplete() {
    state = false;
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}
