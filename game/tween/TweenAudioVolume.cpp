#include "tween/TweenAudioVolume.h"

#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TweenAudioVolume) {
    type.Field("valueIn", &TweenAudioVolume::valueIn)
        .Field("valueOut", &TweenAudioVolume::valueOut)
        .Field("timeIn", &TweenAudioVolume::timeIn)
        .Field("timeOut", &TweenAudioVolume::timeOut)
        .Field("easeIn", &TweenAudioVolume::easeIn)
        .Field("easeOut", &TweenAudioVolume::easeOut)
        .Field("delayIn", &TweenAudioVolume::delayIn)
        .Field("delayOut", &TweenAudioVolume::delayOut)
        .Field("startState", &TweenAudioVolume::startState)
        .Field("activeWhenIn", &TweenAudioVolume::activeWhenIn)
        .Field("disactiveWhenOut", &TweenAudioVolume::disactiveWhenOut)
        .Field("destroyWhenOut", &TweenAudioVolume::destroyWhenOut)
        .Field("relative", &TweenAudioVolume::relative)
        .Field("multiplier", &TweenAudioVolume::multiplier)
        .Field("ignoreTimeScale", &TweenAudioVolume::ignoreTimeScale)
        .Field("onInComplete", &TweenAudioVolume::onInComplete)
        .Field("onOutComplete", &TweenAudioVolume::onOutComplete)
        .Method("In", &TweenAudioVolume::In)
        .Method("Out", &TweenAudioVolume::Out)
        .Method("ForceIn", &TweenAudioVolume::ForceIn)
        .Method("ForceOut", &TweenAudioVolume::ForceOut)
        .Method("ForceSetState", &TweenAudioVolume::ForceSetState)
        .Method("SetState", &TweenAudioVolume::SetState)
        .Method("SetTimeIn", &TweenAudioVolume::SetTimeIn)
        .Method("SetTimeOut", &TweenAudioVolume::SetTimeOut)
        .Method("OnInComplete", &TweenAudioVolume::OnInComplete)
        .Method("OnOutComplete", &TweenAudioVolume::OnOutComplete);
}

TweenAudioVolume::TweenAudioVolume() {
    valueIn = 2;
    valueOut = 1;
}

void TweenAudioVolume::Awake() { audioSource = GameObject().GetComponent<engine::AudioPlayer>(); }

float TweenAudioVolume::OriginValue() {
    if (!originValueSetted) {
        originValueSetted = true;
        const engine::AudioPlayer* player = audioSource.Get();
        originValue = player ? player->Volume() : 0.0f;
    }
    return originValue;
}

void TweenAudioVolume::Start() {
    // A component driven before its first frame keeps what it was given.
    if (!ignoreStartState) ApplyStartState();
}

void TweenAudioVolume::SetState(bool value) {
    ignoreStartState = true;
    if (value == state) return;
    if (activeWhenIn) GameObject().SetActive(true);
    state = value;
    StartTween(value, DurationOf(value, externalTimeIn, externalTimeOut), ignoreTimeScale);
}

void TweenAudioVolume::SetValue(float value) {
    curValue = value;
    engine::AudioPlayer* player = audioSource.Get();
    if (!player) return;
    if (relative) {
        player->SetVolume(OriginValue() + value);
    } else if (multiplier) {
        player->SetVolume(OriginValue() * value);
    } else {
        player->SetVolume(value);
    }
}

void TweenAudioVolume::OnInComplete() {
    state = true;
    onInComplete.Invoke();
}

void TweenAudioVolume::OnOutComplete() {
    state = false;
    onOutComplete.Invoke();
    if (destroyWhenOut) engine::Destroy(&GameObject());
    if (disactiveWhenOut) GameObject().SetActive(false);
}
