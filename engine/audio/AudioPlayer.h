#pragma once
// An audio player: the component that plays one clip at a time through a
// voice of the world's backend. Every setter reaches the voice at once; the
// player's world position and its group's level follow at the end of each
// frame. A disabled player is silent: disabling stops it, and it does not play.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioPlayer : public Component {
public:
    AudioPlayer() = default;
    ~AudioPlayer() override;

    // --- Settings ---
    // Another clip stops what plays; it starts with the next Play.
    void SetClip(const std::shared_ptr<AudioClip>& clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // Linear 0 to 1 (clamped), before the group's level; default 1.
    void SetVolume(float value);
    float Volume() const { return volume; }
    // Playback speed, 1 = unchanged; negative plays as fast as its size. Default 1.
    void SetPitch(float value);
    float Pitch() const { return pitch; }
    void SetLoop(bool value);
    bool Loop() const { return loop; }
    // 0 = plain stereo, 1 = fully positioned in 3D (clamped); default 0.
    void SetSpatialBlend(float value);
    float SpatialBlend() const { return spatialBlend; }
    // The sample frame the next Play starts from; default 0.
    void SetStartSample(int sample) { startSample = sample < 0 ? 0 : sample; }
    int StartSample() const { return startSample; }
    // The mixer group the player goes through; unset = straight out.
    void SetOutput(const AudioMixerGroupRef& group);
    const AudioMixerGroupRef& Output() const { return output; }

    // --- Playback ---
    void Play() { PlayDelayed(0); }
    // Starts after `seconds` of game time; playing meanwhile.
    void PlayDelayed(float seconds);
    void Stop();
    // From Play (its delay included) until the clip ends or Stop.
    bool IsPlaying() const;
    // Seconds into the clip, 0 when stopped.
    float Time() const;

    // The backend's voice (made on first use).
    VoiceId Voice();

    void OnDisable() override;

private:
    friend class AudioSystem;
    // Pushes what follows the frame: world position and the group's level.
    void Sync();
    bool EnsureVoice();
    void PushGain();

    std::shared_ptr<AudioClip> clip;
    AudioMixerGroupRef output;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    int startSample = 0;
    bool loop = false;

    AudioSystem* system = nullptr;
    VoiceId voice = NO_VOICE;
    // What the voice was last given, so that the frame's push sends changes only.
    float pushedGain = -1;
    Vec3 pushedPosition{0, 0, 0};
};

}  // namespace engine
