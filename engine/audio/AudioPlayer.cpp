/*
 * Keeps a player's settings and mirrors them to a voice of the world's backend. EnsureVoice makes
 * the voice on first need, joins the audio system and hands over what was set so far; until then
 * most setters only store their value. Sync later sends the changes that no setter sees, which are
 * moves of the object and new group levels. If the system is destroyed first, it clears `system`
 * and `voice` here.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

AudioPlayer::~AudioPlayer() {
    // Null means that the player never joined a system or that the system went first and took the
    // backend with it, so there is no voice to give back.
    if (!system) return;
    system->Remove(this);
    if (voice != NO_VOICE) system->Backend().DestroyVoice(voice);
}

bool AudioPlayer::EnsureVoice() {
    if (voice != NO_VOICE) return true;
    // A player that has joined must not be added again, or it would be synced twice each frame;
    // this matters when an earlier CreateVoice gave NO_VOICE and the call is repeated.
    if (!system) {
        system = &AudioSystem::Of(GetWorld());
        system->Add(this);
    }
    voice = system->Backend().CreateVoice();
    AudioBackend& backend = system->Backend();
    // The voice gets a raw pointer; the `clip` member is this player's share in keeping the clip
    // alive.
    backend.SetClip(voice, clip.get());
    backend.SetPitch(voice, pitch);
    backend.SetLoop(voice, loop);
    pushedPosition = GetTransform().Position();
    backend.SetSpatial(voice, pushedPosition, spatialBlend);
    PushGain();
    return voice != NO_VOICE;
}

VoiceId AudioPlayer::Voice() {
    EnsureVoice();
    return voice;
}

void AudioPlayer::PushGain() {
    if (voice == NO_VOICE) return;
    pushedGain = volume * output.Level();
    system->Backend().SetGain(voice, pushedGain);
}

// --- Settings ---

void AudioPlayer::SetClip(const std::shared_ptr<AudioClip>& value) {
    clip = value;
    // Unlike the other setters, this one makes the voice if there is none yet.
    if (EnsureVoice()) system->Backend().SetClip(voice, clip.get());
}

void AudioPlayer::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    PushGain();
}

void AudioPlayer::SetPitch(float value) {
    pitch = value;
    if (voice != NO_VOICE) system->Backend().SetPitch(voice, pitch);
}

void AudioPlayer::SetLoop(bool value) {
    loop = value;
    if (voice != NO_VOICE) system->Backend().SetLoop(voice, loop);
}

void AudioPlayer::SetSpatialBlend(float value) {
    spatialBlend = std::clamp(value, 0.0f, 1.0f);
    // Reuses the position last sent; a move since then reaches the voice with the next Sync or
    // Play.
    if (voice != NO_VOICE) system->Backend().SetSpatial(voice, pushedPosition, spatialBlend);
}

void AudioPlayer::SetOutput(const AudioMixerGroupRef& group) {
    output = group;
    PushGain();
}

// --- Playback ---

void AudioPlayer::PlayDelayed(float seconds) {
    if (!IsActiveAndEnabled() || !EnsureVoice()) return;
    AudioBackend& backend = system->Backend();
    // The frame's push comes after the caller may have moved the object, so
    // the start hears it where it is now.
    pushedPosition = GetTransform().Position();
    backend.SetSpatial(voice, pushedPosition, spatialBlend);
    // The group's level may have changed since the last Sync. A volume of 0.5 through a group at
    // -20 dB gives 0.5 * 0.1 = 0.05.
    PushGain();
    VoiceStart start;
    start.startSample = startSample;
    start.delay = seconds;
    backend.Play(voice, start);
}

void AudioPlayer::Stop() {
    if (voice != NO_VOICE) system->Backend().Stop(voice);
}

bool AudioPlayer::IsPlaying() const {
    return voice != NO_VOICE && IsActiveAndEnabled() && system->Backend().IsPlaying(voice);
}

float AudioPlayer::Time() const { return voice != NO_VOICE ? system->Backend().PlayTime(voice) : 0.0f; }

void AudioPlayer::OnDisable() { Stop(); }

void AudioPlayer::Sync() {
    if (voice == NO_VOICE) return;
    // Mixers do not tell players about a changed parameter, so the gain is computed anew and
    // compared each time.
    const float gain = volume * output.Level();
    if (gain != pushedGain) PushGain();
    const Vec3 position = GetTransform().Position();
    if (position != pushedPosition) {
        pushedPosition = position;
        system->Backend().SetSpatial(voice, pushedPosition, spatialBlend);
    }
}

ENGINE_REGISTER_COMPONENT(AudioPlayer) {}

}  // namespace engine
