/*
 * Runs one pooled sound from set-up to its return. SetAudioData draws the definition's values and
 * loads the player, SetIsPlaying starts it and books a finish time, and Update moves the fades
 * along and watches that time. Natural ends, plain stops and completed fade-outs all meet in
 * OnAudioFinishPlaying, which queues the unit with its manager or destroys it. Volume is a product
 * of fade, definition and caller factors, so a fade changes its own factor and applies SetVolume
 * again.
 */
#include "audio/AudioUnit.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"

// The scheduler's slack: a finish due within it of the clock is due.
constexpr double FINISH_SLACK = 1e-6;

engine::AudioPlayer* AudioUnit::AudioSource() {
    // The lookup is repeated while the stored reference is empty, so callers still have to check
    // for null.
    if (engine::AudioPlayer* player = audioSource.Get()) return player;
    audioSource = GameObject().GetComponent<engine::AudioPlayer>();
    return audioSource.Get();
}

// --- Set-up ---

void AudioUnit::SetAudioData(const std::shared_ptr<AudioData>& data) {
    // A null definition is stored too; SetIsPlaying and Update then do nothing until another one
    // is set.
    audioData = data;
    engine::AudioPlayer* player = AudioSource();
    if (!audioData || !player) return;
    // The drawn volume is only stored here and reaches the player with the SetVolume call in
    // SetIsPlaying.
    dataVolume = audioData->Volume();
    dataPitch = audioData->Pitch();
    player->SetClip(audioData->Clip());
    player->SetPitch(pitch * dataPitch);
    player->SetLoop(audioData->loop);
    player->SetSpatialBlend(audioData->spatialBlend);
    int startSample = 0;
    if (audioData->randomStartPos && player->Clip()) {
        const float r = engine::Random().Value01();
        // A draw of 0.25 on a clip of 44100 samples starts at sample 11025.
        startSample = static_cast<int>(std::floor(r * static_cast<float>(player->Clip()->Samples())));
    }
    player->SetStartSample(startSample);
    if (audioData->fade.x > 0) fadeVolumeMultiplier = 0;
    AudioManager* owner = manager.Get();
    if (const engine::AudioMixerGroupRef* group = owner ? owner->MixerGroupFor(audioData->mixerGroup) : nullptr) {
        player->SetOutput(*group);
    }
}

// --- Properties ---

float AudioUnit::Volume() {
    engine::AudioPlayer* player = AudioSource();
    return player ? player->Volume() : 0.0f;
}

void AudioUnit::SetVolume(float value) {
    // Keeps the caller's factor bare, so fades can pass it in again without compounding: fade 0.5,
    // definition 0.8 and caller 0.5 give the player 0.2.
    volume = value;
    if (engine::AudioPlayer* player = AudioSource()) player->SetVolume(fadeVolumeMultiplier * dataVolume * value);
}

void AudioUnit::SetPitch(float value) {
    pitch = value;
    if (engine::AudioPlayer* player = AudioSource()) player->SetPitch(dataPitch * value);
}

engine::Vec3 AudioUnit::Position() const { return GetTransform().Position(); }

void AudioUnit::SetPosition(const engine::Vec3& position) { GetTransform().SetPosition(position); }

bool AudioUnit::IsPlaying() {
    engine::AudioPlayer* player = AudioSource();
    return player && player->IsPlaying();
}

// --- Start and stop ---

void AudioUnit::SetIsPlaying(bool playing) {
    engine::AudioPlayer* player = AudioSource();
    if (!audioData || !player) return;
    if (!playing) {
        // With a fade-out the stop is only flagged here; Update lowers the volume and finishes the
        // unit later.
        if (audioData->fade.y > 0) {
            fadingOutTimer = 0;
            isFadingOut = true;
            return;
        }
        OnAudioFinishPlaying();
        player->Stop();
        return;
    }
    playingTimer = 0;
    fadeVolumeMultiplier = 1;
    SetVolume(volume);
    // A reused unit starts without the fade-out its last sound may have left.
    isFadingOut = false;
    fadingOutTimer = 0;
    curDelay = audioData->Delay();
    player->SetEnabled(true);
    player->PlayDelayed(curDelay);
    // A looping sound gets no finish time and plays until it is stopped.
    if (!player->Loop()) {
        // Length over speed: a slowed sound plays longer, a sped-up one
        // frees its unit sooner. A clip at pitch 0 never ends by itself.
        const float length = player->Clip() ? player->Clip()->Length() : 0.0f;
        const float speed = std::fabs(player->Pitch());
        if (length <= 0) {
            // Without a clip length the unit is due as soon as the start delay is over.
            ScheduleFinish(curDelay);
        } else if (speed > 0) {
            // A delay of 0.5 s and a 3 s clip at pitch 1.5 give 0.5 + 3 / 1.5 = 2.5 s.
            ScheduleFinish(curDelay + length / speed);
        }
    }
    // Cleared so that the next finish can queue the unit again.
    isIdle = false;
    AudioManager* owner = manager.Get();
    if (engine::SceneObject* area = owner ? owner->playingArea.Get() : nullptr) {
        GameObject().transform.SetParent(&area->transform, true);
    }
}

void AudioUnit::ScheduleFinish(float delay) {
    const engine::Time& time = engine::GetTime();
    finishScheduled = true;
    // Kept as a point on the game clock, so Update needs no countdown; a later call replaces an
    // earlier one.
    finishDue = time.time + static_cast<double>(delay);
    finishFrame = time.frameCount;
}

void AudioUnit::OnAudioFinishPlaying() {
    finishScheduled = false;
    CancelInvoke();
    // A pooled unit must not keep following the object of its last sound.
    target.Reset();
    id = -1;
    AudioManager* owner = manager.Get();
    if (owner && !owner->enableRecycle) {
        engine::Destroy(&GameObject());
        return;
    }
    // Reached when recycling is on or the manager is gone; SetIsPlaying enables the player again.
    if (engine::AudioPlayer* player = AudioSource()) player->SetEnabled(false);
    // A unit no manager made (placed in a scene) just falls silent.
    if (!owner || isIdle) return;
    // Set before the push: a unit queued twice could be handed to two sounds at once.
    isIdle = true;
    owner->idleAudioUnits.Push(this);
    if (engine::SceneObject* area = owner->idleArea.Get()) GameObject().transform.SetParent(&area->transform, true);
}

// --- Frame step ---

void AudioUnit::Update() {
    engine::AudioPlayer* player = AudioSource();
    if (!audioData || !player) return;
    const engine::Time& time = engine::GetTime();
    const float dt = time.deltaTime;
    const engine::Vec2 fade = audioData->fade;
    if (player->IsPlaying()) {
        playingTimer += dt;
        if (engine::SceneObject* followed = target.Get()) SetPosition(followed->transform.Position());
        if (fade.x > 0 && playingTimer < fade.x) {
            // With a 2 s fade-in, 0.5 s after the start the factor is 0.25.
            fadeVolumeMultiplier = playingTimer / fade.x;
            SetVolume(volume);
        }
    }
    const float length = player->Clip() ? player->Clip()->Length() : 0.0f;
    // A sound that does not loop begins its own fade-out: a 10 s clip with a 2 s fade starts it at
    // 8 s of clip time.
    if (fade.y > 0 && !audioData->loop && length - player->Time() <= fade.y) isFadingOut = true;
    if (player->IsPlaying() && isFadingOut) {
        fadingOutTimer += dt;
        // Runs after the fade-in step, so the fade-out's factor wins where both apply; 0.5 s into
        // a 2 s fade it is 0.75.
        fadeVolumeMultiplier = (fade.y - fadingOutTimer) / fade.y;
        SetVolume(volume);
        if (fadingOutTimer >= fade.y) {
            fadingOutTimer = 0;
            isFadingOut = false;
            OnAudioFinishPlaying();
            player->Stop();
        }
    }
    // Like a delayed call, the finish never comes in the frame it was scheduled in.
    if (finishScheduled && time.frameCount > finishFrame && time.time + FINISH_SLACK >= finishDue) OnAudioFinishPlaying();
}

ENGINE_REGISTER_COMPONENT(AudioUnit) {
    // Of the unit's state only id is registered; the volumes, timers and flags are not.
    type.Field("id", &AudioUnit::id)
        .Method("Play", &AudioUnit::Play)
        .Method("Stop", &AudioUnit::Stop)
        .Method("OnAudioFinishPlaying", &AudioUnit::OnAudioFinishPlaying);
}
