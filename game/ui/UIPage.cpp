/*
 * Runs a page's changes as delayed routines. In and Out each stop the page's routines and start
 * their own, which after its delay stores the state, deals with the sound and fires the event. Out
 * may leave a third routine behind to switch the object off. Routines are started by name, so the
 * strings must match the methods registered at the end.
 */
#include "ui/UIPage.h"

#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "audio/AudioUnit.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

void UIPage::Start() {
    // Fires the event alone: state, delay and sound are untouched.
    if (triggerInOnStart) onIn.Invoke();
}

void UIPage::OnDestroy() { FadeOutLoopingIn(); }

void UIPage::PlayAudioIn() {
    if (!audioIn) return;
    // A sound that does not loop is played and forgotten; FadeOutLoopingIn never touches it.
    if (!audioIn->loop) {
        audioIn->Play();
        return;
    }
    AudioUnit* playing = loopingIn.Get();
    // The loop counts as running only if the unit still carries the id given here and is not
    // fading; otherwise a new copy is started.
    if (playing && playing->id == loopingInId && playing->IsPlaying() && !playing->isFadingOut) return;
    AudioManager* audio = AudioManager::Instance();
    AudioUnit* unit = audio ? audio->PlaySole(audioIn) : nullptr;
    if (!unit) return;
    // The fresh id goes on both the unit and the page, so a later mismatch shows that the unit now
    // serves something else.
    unit->id = audio->NextAudioID();
    loopingIn = unit;
    loopingInId = unit->id;
}

void UIPage::FadeOutLoopingIn() {
    AudioUnit* unit = loopingIn.Get();
    if (unit && unit->id == loopingInId) unit->Stop();
    loopingIn.Reset();
    loopingInId = -1;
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
    // In by itself changes the state only after `delayIn`; with a delay of 0.5, State() here is
    // already true half a second earlier.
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
    PlayAudioIn();
    onIn.Invoke();
}

engine::Routine UIPage::Out_Internal() {
    co_await Wait(delayOut);
    state = false;
    FadeOutLoopingIn();
    if (audioOut) audioOut->Play();
    // Started before `onOut` fires, so a listener that calls In cancels this too; in the other
    // order the page would come back and then be switched off.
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
