#pragma once
// One pooled sound: the component beside an audio player that plays one
// definition at a time. It draws the definition's volume, pitch, clip and
// start point when it is given one, follows a target while playing, fades in
// and out, and returns itself to its manager's pool when the sound is over.
#include <memory>

#include "audio/AudioData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class AudioManager;

class AudioUnit : public engine::Component {
public:
    // Free for callers; -1 again whenever the unit finishes.
    int id = -1;
    std::shared_ptr<AudioData> audioData;
    engine::ObjectRef target;
    // The caller's volume factor.
    float volume = 1;
    // Drawn from the definition.
    float dataVolume = 1;
    float fadeVolumeMultiplier = 1;
    // The caller's pitch factor.
    float pitch = 1;
    // Drawn from the definition.
    float dataPitch = 1;
    // Seconds since the start request, the start delay included.
    float playingTimer = 0;
    // Seconds into the current fade-out.
    float fadingOutTimer = 0;
    bool isFadingOut = false;
    // Start delay of the current playback, seconds.
    float curDelay = 0;

    // --- Properties ---
    const std::shared_ptr<AudioData>& GetAudioData() const { return audioData; }
    // Sets the unit up for `data` (draws its volume, pitch, clip, start point; routes it).
    void SetAudioData(const std::shared_ptr<AudioData>& data);
    // The audio player on the same object (looked up once).
    engine::AudioPlayer* AudioSource();
    engine::SceneObject* Target() const { return target.Get(); }
    void SetTarget(engine::SceneObject* object) { target = object; }
    // The player's volume: fade x definition x caller.
    float Volume();
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    engine::Vec3 Position() const;
    void SetPosition(const engine::Vec3& position);
    bool IsPlaying();
    // true starts the playback, false stops it (with the fade-out, if any).
    void SetIsPlaying(bool playing);

    // --- Operations ---
    void Play() { SetIsPlaying(true); }
    void Stop() { SetIsPlaying(false); }
    // Back to the pool, or destroyed when the manager does not recycle.
    void OnAudioFinishPlaying();
    // The scheduled finish is pending.
    bool IsFinishScheduled() const { return finishScheduled; }

    // The frame step: timers, following the target, fades, the scheduled finish.
    void Update() override;

private:
    friend class AudioManager;
    void ScheduleFinish(float delay);

    engine::Ref<engine::AudioPlayer> audioSource;
    // The manager that made the unit, whose pool and areas it uses.
    engine::Ref<AudioManager> manager;
    // In the manager's idle queue; a second finish must not queue it twice.
    bool isIdle = false;
    // The scheduled finish lives on the unit: a delayed call by name would
    // allocate for every sound.
    bool finishScheduled = false;
    double finishDue = 0;
    long finishFrame = 0;
};
