#pragma once
// A sound clip: 16-bit samples with their channel count and rate. Clips from
// files are named by their path under assets/sounds/ without ".wav" ("Click",
// "Music/Race") and shared: every field that names one holds the same clip.
// Opening a clip reads its header; the samples come in on LoadAudioData (a
// backend that needs them asks for them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

class AudioClip {
public:
    // A clip made in code: `frames` sample frames of silence until SetData.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels = 1, int frequency = 22050);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name; }
    // Seconds at pitch 1.
    float Length() const { return frequency > 0 ? static_cast<float>(frames) / static_cast<float>(frequency) : 0.0f; }
    // Sample frames (one sample per channel each).
    int Samples() const { return frames; }
    int Channels() const { return channels; }
    int Frequency() const { return frequency; }

    // --- Sample data ---
    // Reads the samples of a file clip into memory (at once for a made clip).
    // A file that can no longer be read costs one log line and stays silent.
    bool LoadAudioData();
    void UnloadAudioData();
    bool IsDataLoaded() const { return loaded; }
    // Interleaved samples; empty while not loaded.
    const std::vector<int16_t>& Data() const { return data; }
    // Replaces the samples of a made clip (interleaved, frames x channels).
    void SetData(std::vector<int16_t> samples);

private:
    AudioClip() = default;
    friend std::shared_ptr<AudioClip> LoadClip(const std::string& name);

    std::string name;
    // The WAV file behind the clip; empty for made clips.
    std::string path;
    int frames = 0;
    int channels = 1;
    int frequency = 22050;
    bool loaded = false;
    std::vector<int16_t> data;
};

// The clip in assets/sounds/NAME.wav, opened once per run and shared. A
// missing or malformed file costs one log line naming it and gives a silent
// clip of length 0, so whatever plays it goes on.
std::shared_ptr<AudioClip> LoadClip(const std::string& name);
// Forgets opened clips (tests that rewrite the files).
void ClearClipCache();

// A clip field holds the clip's name, or null. A made clip is written by its
// name too, and so reads back as the file of that name.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static void Read(std::shared_ptr<AudioClip>& value, const nlohmann::json& data, FieldReader& reader);
    static nlohmann::json Write(const std::shared_ptr<AudioClip>& value, FieldWriter& writer);
};

}  // namespace engine
