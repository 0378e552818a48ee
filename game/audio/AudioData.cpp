/*
 * Draws the varying properties of a sound definition and starts its playback through the audio
 * manager. Clip, Volume, Pitch and Delay use the engine's random generator at each call, so two
 * calls may differ; a caller that needs one value twice must keep it.
 */
#include "audio/AudioData.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/core/Rng.h"
#include "engine/scene/Reflect.h"

const std::shared_ptr<engine::AudioClip>& AudioData::Clip() const {
    // The function returns a reference, so the null result needs an object that outlives the call.
    static const std::shared_ptr<engine::AudioClip> none;
    const int index = engine::Random().Range(0, static_cast<int>(clips.size()));
    return clips.empty() ? none : clips[static_cast<size_t>(index)];
}

float AudioData::Volume() const {
    // With volume 0.9 and volumeVariant 0.2 the draw spans 0.7 to 1.1, and anything above 1
    // becomes 1.
    return std::clamp(volume + engine::Random().Range(-volumeVariant, volumeVariant), 0.0f, 1.0f);
}

float AudioData::Pitch() const { return pitch + engine::Random().Range(-pitchVariant, pitchVariant); }

float AudioData::Delay() const { return engine::Random().Range(delay.x, delay.y); }

AudioUnit* AudioData::Play() { return Play(engine::Vec3(0, 0, 0)); }

AudioUnit* AudioData::Play(const engine::Vec3& position) {
    // This may create the manager, as Instance builds one when none is alive.
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return nullptr;
    // lock() gives a null pointer when no shared pointer owns this object, where
    // shared_from_this() would throw; the manager's Play answers null with nullptr.
    return manager->Play(weak_from_this().lock(), position, 1);
}

using MixerGroup = AudioData::MixerGroup;
ENGINE_REGISTER_ENUM(MixerGroup, {{"SoundFX", MixerGroup::SoundFX},
                                  {"Music", MixerGroup::Music},
                                  {"UI", MixerGroup::UI},
                                  {"Env", MixerGroup::Env},
                                  {"OverlayMusic", MixerGroup::OverlayMusic}});

ENGINE_REGISTER_ASSET(AudioData) {
    type.Field("clips", &AudioData::clips)
        .Field("volume", &AudioData::volume)
        .Field("volumeVariant", &AudioData::volumeVariant)
        .Field("pitch", &AudioData::pitch)
        .Field("pitchVariant", &AudioData::pitchVariant)
        .Field("mixerGroup", &AudioData::mixerGroup)
        .Field("loop", &AudioData::loop)
        .Field("randomStartPos", &AudioData::randomStartPos)
        .Field("delay", &AudioData::delay)
        .Field("fade", &AudioData::fade)
        .Field("spatialBlend", &AudioData::spatialBlend);
}
