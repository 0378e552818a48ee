#include "engine/backend/openal/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// OpenAL takes no pitch of 0 or below. The sign never changes how a clip
// plays, and a clip this slow never ends in practice, as a pitch of 0 should.
constexpr float MIN_PITCH = 1e-4f;
// A start due within this of the clock is due now (as the simulated backend's end).
constexpr double START_SLACK = 1e-6;

// One device and context for the process: OpenAL calls go to the current
// context, so a second backend would take the first one's sounds.
bool deviceInUse = false;

// Samples of one clip on the device, shared by the voices that have the clip set.
struct Buffer {
    ALuint id = 0;
    int users = 0;
};

struct Voice {
    // 0 when the device had no source left: the voice is silent.
    ALuint source = 0;
    AudioClip* clip = nullptr;
    // 0 for a clip without samples.
    ALuint buffer = 0;
    float gain = 1;
    Vec3 position{0, 0, 0};
    float spatialBlend = 0;
    bool loop = false;
    // Waiting out its start delay; counts as playing.
    bool pending = false;
    double startAt = 0;
    int startSample = 0;
    bool alive = false;
};

class OpenALBackend : public AudioBackend {
public:
    OpenALBackend(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        deviceInUse = true;
        // Distance and pan come from ComputeSpatialMix (Spatial.h), the same
        // model the simulated backend reports; OpenAL only places the result.
        alDistanceModel(AL_NONE);
    }

    ~OpenALBackend() override {
        for (Voice& v : voices) {
            if (v.alive) Free(v);
        }
        for (auto& [clip, buffer] : buffers) {
            if (buffer.id) alDeleteBuffers(1, &buffer.id);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        deviceInUse = false;
    }

    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    // --- Voices ---

    VoiceId CreateVoice() override {
        VoiceId id;
        if (!freeVoices.empty()) {
            id = freeVoices.back();
            freeVoices.pop_back();
        } else {
            voices.emplace_back();
            id = static_cast<VoiceId>(voices.size());
        }
        Voice& v = voices[id - 1];
        v = Voice{};
        v.alive = true;
        alGetError();
        alGenSources(1, &v.source);
        if (alGetError() != AL_NO_ERROR) {
            v.source = 0;
            if (!reportedNoSources) Log("OpenAL: the device has no more sources; further sounds are silent");
            reportedNoSources = true;
            return id;
        }
        // Placed around the listener by ApplyMix, never by OpenAL's own distance model.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0);
        ApplyMix(v);
        return id;
    }

    void DestroyVoice(VoiceId voice) override {
        if (Voice* v = Get(voice)) {
            Free(*v);
            v->alive = false;
            freeVoices.push_back(voice);
        }
    }

    // --- Settings ---

    void SetClip(VoiceId voice, AudioClip* clip) override {
        Voice* v = Get(voice);
        if (!v || v->clip == clip) return;
        // A new clip starts only with the next Play.
        v->pending = false;
        if (v->source) {
            alSourceStop(v->source);
            alSourcei(v->source, AL_BUFFER, 0);
        }
        Release(v->clip);
        v->clip = clip;
        v->buffer = Acquire(clip);
        if (v->source && v->buffer) alSourcei(v->source, AL_BUFFER, static_cast<ALint>(v->buffer));
    }

    void SetGain(VoiceId voice, float gain) override {
        if (Voice* v = Get(voice)) {
            v->gain = gain;
            ApplyMix(*v);
        }
    }

    void SetPitch(VoiceId voice, float pitch) override {
        Voice* v = Get(voice);
        if (v && v->source) alSourcef(v->source, AL_PITCH, std::max(std::fabs(pitch), MIN_PITCH));
    }

    void SetLoop(VoiceId voice, bool loop) override {
        Voice* v = Get(voice);
        if (!v) return;
        v->loop = loop;
        if (v->source) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

    void SetSpatial(VoiceId voice, const Vec3& position, float spatialBlend) override {
        if (Voice* v = Get(voice)) {
            v->position = position;
            v->spatialBlend = spatialBlend;
            ApplyMix(*v);
        }
    }

    // --- Playback ---

    void Play(VoiceId voice, const VoiceStart& start) override {
        Voice* v = Get(voice);
        if (!v) return;
        if (v->source) alSourceStop(v->source);
        v->startSample = std::max(start.startSample, 0);
        if (start.delay > 0) {
            // The delay is game time: Advance starts the voice once the game clock gets there.
            v->pending = true;
            v->startAt = clock + static_cast<double>(start.delay);
        } else {
            Start(*v);
        }
    }

    void Stop(VoiceId voice) override {
        Voice* v = Get(voice);
        if (!v) return;
        v->pending = false;
        if (v->source) alSourceStop(v->source);
    }

    bool IsPlaying(VoiceId voice) const override {
        const Voice* v = Find(voice);
        if (!v) return false;
        if (v->pending) return true;
        if (!v->source) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    float PlayTime(VoiceId voice) const override {
        const Voice* v = Find(voice);
        if (!v || !IsPlaying(voice)) return 0;
        if (v->pending) {
            return v->clip && v->clip->Frequency() > 0
                       ? std::min(static_cast<float>(v->startSample) / static_cast<float>(v->clip->Frequency()), v->clip->Length())
                       : 0.0f;
        }
        ALfloat seconds = 0;
        alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

    // --- Listener and clock ---

    void SetListener(const Vec3& position, const Quat& rotation) override {
        listener.position = position;
        listener.rotation = rotation;
        for (Voice& v : voices) {
            if (v.alive) ApplyMix(v);
        }
    }

    void Advance(double gameTime) override {
        clock = gameTime;
        for (Voice& v : voices) {
            if (v.alive && v.pending && clock + START_SLACK >= v.startAt) Start(v);
        }
    }

private:
    Voice* Get(VoiceId voice) {
        if (voice == NO_VOICE || voice > voices.size() || !voices[voice - 1].alive) return nullptr;
        return &voices[voice - 1];
    }
    const Voice* Find(VoiceId voice) const {
        if (voice == NO_VOICE || voice > voices.size() || !voices[voice - 1].alive) return nullptr;
        return &voices[voice - 1];
    }

    void Free(Voice& v) {
        if (v.source) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            alDeleteSources(1, &v.source);
            v.source = 0;
        }
        Release(v.clip);
        v.clip = nullptr;
        v.buffer = 0;
    }

    // The clip's buffer, uploaded on its first user. The clip stays alive
    // while a voice has it set, so its address identifies it until then.
    ALuint Acquire(AudioClip* clip) {
        if (!clip) return 0;
        Buffer& buffer = buffers[clip];
        if (buffer.users++ > 0) return buffer.id;
        if (!clip->IsDataLoaded()) clip->LoadAudioData();
        const std::vector<int16_t>& data = clip->Data();
        const int channels = clip->Channels();
        if (data.empty() || (channels != 1 && channels != 2) || clip->Frequency() <= 0) return 0;
        alGetError();
        alGenBuffers(1, &buffer.id);
        alBufferData(buffer.id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(int16_t)), clip->Frequency());
        if (alGetError() != AL_NO_ERROR) {
            Log("OpenAL: cannot take the samples of clip " + clip->Name() + "; it stays silent");
            alDeleteBuffers(1, &buffer.id);
            buffer.id = 0;
        }
        return buffer.id;
    }

    void Release(AudioClip* clip) {
        if (!clip) return;
        const auto it = buffers.find(clip);
        if (it == buffers.end() || --it->second.users > 0) return;
        if (it->second.id) alDeleteBuffers(1, &it->second.id);
        buffers.erase(it);
    }

    // The end of the start delay.
    void Start(Voice& v) {
        v.pending = false;
        if (!v.source || !v.buffer || !v.clip) return;
        int sample = v.startSample;
        const int samples = v.clip->Samples();
        if (sample >= samples) {
            // Past the end: a clip that does not loop is over before it starts.
            if (!v.loop) return;
            sample %= samples;
        }
        alSourceRewind(v.source);
        alSourcei(v.source, AL_SAMPLE_OFFSET, sample);
        alSourcePlay(v.source);
    }

    // Gain and direction as heard from the listener. The source sits one unit
    // away, relative to the listener, in the direction of the pan (OpenAL's
    // listener looks down -Z with +X to the right); a blend of 0 puts it in front.
    void ApplyMix(Voice& v) {
        if (!v.source) return;
        const SpatialMix mix = ComputeSpatialMix(listener, v.position, v.spatialBlend);
        const float pan = std::clamp(mix.pan, -1.0f, 1.0f);
        alSource3f(v.source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
        alSourcef(v.source, AL_GAIN, std::max(0.0f, v.gain * mix.gain));
    }

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Voice> voices;
    std::vector<VoiceId> freeVoices;
    std::unordered_map<const AudioClip*, Buffer> buffers;
    Listener listener;
    double clock = 0;
    bool reportedNoSources = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateOpenALBackend() {
    if (deviceInUse) {
        Log("OpenAL: the device already plays another world; this one is silent");
        return nullptr;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log("OpenAL: no audio device opened; sound is off");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log("OpenAL: the audio device gave no context; sound is off");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenALBackend>(device, context);
}

void InstallOpenALBackend() {
    AudioSystem::SetBackendFactory([] { return CreateOpenALBackend(); });
}

}  // namespace engine
