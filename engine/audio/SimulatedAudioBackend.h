#pragma once
// The backend of headless runs and tests: no sound, an exact timeline. A clip
// of length L started with delay d at pitch p counts as playing from Play for
// d + L / |p| seconds of game time (from its start sample on, when one is
// set), looping clips until stopped; a pitch of 0 never ends. What each voice
// would sound like (its gain, the positioned mix) can be read back.
#include <limits>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Spatial.h"

namespace engine {

struct SimulatedVoice {
    const AudioClip* clip = nullptr;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 position{0, 0, 0};
    float spatialBlend = 0;
    bool playing = false;

    // The timeline since the last Play or change of speed.
    double anchorClock = 0;
    double anchorPosition = 0;
    double delayLeft = 0;
    double endClock = std::numeric_limits<double>::infinity();
    bool alive = false;
};

class SimulatedAudioBackend : public AudioBackend {
public:
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;

    void SetClip(VoiceId voice, AudioClip* clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetSpatial(VoiceId voice, const Vec3& position, float spatialBlend) override;

    void Play(VoiceId voice, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    float PlayTime(VoiceId voice) const override;

    void SetListener(const Vec3& position, const Quat& rotation) override;
    void Advance(double gameTime) override;

    // --- Inspection ---
    // nullptr for an unknown or destroyed voice.
    const SimulatedVoice* Find(VoiceId voice) const;
    // The positioned mix of a voice as heard from the listener.
    SpatialMix Mix(VoiceId voice) const;
    // What reaches the ear: gain times the positioned gain once the start
    // delay is over, 0 when silent or stopped.
    float HeardGain(VoiceId voice) const;
    int PlayingCount() const;
    const Listener& GetListener() const { return listener; }
    double Clock() const { return clock; }

private:
    SimulatedVoice* Get(VoiceId voice);
    // Clip seconds reached at the current clock (before wrapping a loop).
    double RawPosition(const SimulatedVoice& v) const;
    bool Ended(const SimulatedVoice& v) const;
    // Restarts the timeline from where it is now (after a change of speed or loop).
    void Rebase(SimulatedVoice& v);
    void ComputeEnd(SimulatedVoice& v) const;

    std::vector<SimulatedVoice> voices;
    std::vector<VoiceId> freeVoices;
    Listener listener;
    double clock = 0;
};

}  // namespace engine
