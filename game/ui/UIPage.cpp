#include "ui/UIPage.h"

#include "audio/AudioData.h"
#include "audio/AudioUnit.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

void UIPage::Start() {
    if (triggerInOnStart) onIn.Invoke();
}

void UIPage::OnDestroy() { StopLoopingAudio(); }

void UIPage::StopLoopingAudio() {
    AudioUnit* unit = loopingUnit.Get();
    loopingUnit = {};
    // The unit is only borrowed: once finished it may play another sound.
    if (unit && audioIn && unit->GetAudioData() == audioIn && unit->IsPlaying()) unit->Stop();
}

void UIPage::In() {
    if (activeWhenIn) GameObject().SetActive(true);
    StopAllRoutines();
    StartRoutine("In_Internal");
}

void UIPage::Out() {
    StopAllRoutines();
    StartRoutine("Out_Internal");
}

void UIPage::SetState(bool value) {
    state = value;
    if (value) {
        In();
    } else {
        Out();
    }
}

engine::WaitAwaiter UIPage::Wait(float seconds) const {
    return ignoreTimeScale ? engine::WaitRealSeconds(seconds) : engine::WaitSeconds(seconds);
}

engine::Routine UIPage::In_Internal() {
    co_await Wait(delayIn);
    state = true;
    AudioUnit* music = loopingUnit.Get();
    const bool stillPlaying = music && music->GetAudioData() == audioIn && music->IsPlaying() && !music->isFadingOut;
    if (!stillPlaying) {
        StopLoopingAudio();
        AudioUnit* unit = audioIn ? audioIn->Play() : nullptr;
        if (unit && audioIn->loop) loopingUnit = unit;
    }
    onIn.Invoke();
}

engine::Routine UIPage::Out_Internal() {
    co_await Wait(delayOut);
    state = false;
    StopLoopingAudio();
    if (audioOut) audioOut->Play();
    if (disactiveWhenOut) StartRoutine("Disactive");
    onOut.Invoke();
}

engine::Routine UIPage::Disactive() {
    co_await Wait(delayDisactive);
    GameObject().SetActive(false);
}

ENGINE_REGISTER_COMPONENT(UIPage) {
    type.Field("triggerInOnStart", &UIPage::triggerInOnStart)
        .Field("activeWhenIn", &UIPage::activeWhenIn)
        .Field("disactiveWhenOut", &UIPage::disactiveWhenOut)
        .Field("delayDisactive", &UIPage::delayDisactive)
        .Field("delayIn", &UIPage::delayIn)
        .Field("delayOut", &UIPage::delayOut)
        .Field("ignoreTimeScale", &UIPage::ignoreTimeScale)
        .Field("audioIn", &UIPage::audioIn)
        .Field("audioOut", &UIPage::audioOut)
        .Field("onIn", &UIPage::onIn)
        .Field("onOut", &UIPage::onOut)
        .Method("In", &UIPage::In)
        .Method("Out", &UIPage::Out)
        .Method("SetState", &UIPage::SetState)
        .Method("In_Internal", &UIPage::In_Internal)
        .Method("Out_Internal", &UIPage::Out_Internal)
        .Method("Disactive", &UIPage::Disactive);
}
