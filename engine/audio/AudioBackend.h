#pragma once
// What plays the sound: a device behind voices. The engine's players each own
// one voice and push their settings to it; the backend turns them into sound
// (OpenAL on the desktop) or into an exact timeline (the simulated backend of
// headless runs and tests). Gains arrive already multiplied by the mixer
// group's level; positioning is the backend's own business.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

using VoiceId = uint32_t;
constexpr VoiceId NO_VOICE = 0;

// How a voice starts.
struct VoiceStart {
    // Sample frame of the clip to start from.
    int startSample = 0;
    // Seconds of game time before the clip begins; the voice counts as playing meanwhile.
    float delay = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // --- Voices ---
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // --- Settings (may change while playing) ---
    // The clip stays alive while set (its player holds it); a backend that
    // needs the samples asks the clip to load them.
    virtual void SetClip(VoiceId voice, AudioClip* clip) = 0;
    // Linear gain: the player's volume times its group's level.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // Playback speed; the sign is ignored for timing.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // World position, and how far it counts: 0 = plain stereo, 1 = fully positioned.
    virtual void SetSpatial(VoiceId voice, const Vec3& position, float spatialBlend) = 0;

    // --- Playback ---
    // Starts the clip from the beginning of its timeline (a playing voice restarts).
    virtual void Play(VoiceId voice, const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // From Play (the delay included) until the clip ends or Stop.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip (at pitch 1), 0 when stopped.
    virtual float PlayTime(VoiceId voice) const = 0;

    // --- Listener and clock ---
    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;
    // The game clock, once at the start of every frame. The simulated backend
    // plays by it; a real device plays in real time and may ignore it.
    virtual void Advance(double gameTime) = 0;
};

}  // namespace engine
