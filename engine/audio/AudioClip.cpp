/*
 * Opens sounds by name, shares them through a cache and moves their samples in and out of memory.
 * LoadClip reads only the header and fixes length, channels and rate; LoadAudioData later reads
 * the samples and accepts them only if they still fit that header. A clip with an empty path has
 * no file to read: it was made by Create or failed to open.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

void LogUnreadable(const std::string& path, const std::string& reason) {
    Log(path + ": cannot load the sound (" + reason + "); it plays as silence");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = std::move(name);
    clip->frames = frames > 0 ? frames : 0;
    clip->channels = channels == 2 ? 2 : 1;
    clip->frequency = frequency > 0 ? frequency : 22050;
    // Widened before multiplying, so a long stereo clip does not overflow int.
    clip->data.assign(static_cast<size_t>(clip->frames) * static_cast<size_t>(clip->channels), 0);
    clip->loaded = true;
    return clip;
}

bool AudioClip::LoadAudioData() {
    if (loaded) return true;
    if (path.empty()) return false;
    std::vector<uint8_t> bytes;
    std::string reason;
    WavInfo info;
    if (!ReadFileBytes(path, bytes, reason) || !ParseWav(bytes, info, reason)) {
        LogUnreadable(path, reason);
        return false;
    }
    // Length, channels and rate were already given out from the header read on opening, so samples
    // that differ would contradict them.
    if (info.frames != frames || info.channels != channels || info.frequency != frequency) {
        LogUnreadable(path, "the file changed since it was opened");
        return false;
    }
    data = WavSamples(bytes, info);
    loaded = true;
    return true;
}

void AudioClip::UnloadAudioData() {
    // A made clip has nowhere to read its samples back from.
    if (path.empty()) return;
    data.clear();
    data.shrink_to_fit();
    loaded = false;
}

void AudioClip::SetData(std::vector<int16_t> samples) {
    // Short input is padded with silence and long input cut: 100 stereo frames hold 200 samples,
    // so 150 given get 50 zeros.
    samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0);
    data = std::move(samples);
    loaded = true;
}

std::shared_ptr<AudioClip> LoadClip(const std::string& name) {
    auto& cache = ClipCache();
    const auto found = cache.find(name);
    if (found != cache.end()) return found->second;

    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name = name;
    clip->frames = 0;
    // Cached before the checks, so a name that fails to open is logged once and later calls share
    // the same silent clip.
    cache[name] = clip;

    std::string reason;
    if (!CheckResourceName(name, reason)) {
        Log("sound \"" + name + "\": " + reason + "; it plays as silence");
        return clip;
    }
    const std::string path = AssetDir() + "/sounds/" + name + ".wav";
    WavInfo info;
    if (!ReadWavInfo(path, info, reason)) {
        LogUnreadable(path, reason);
        return clip;
    }
    // Set only once the header was read, so a failed clip keeps an empty path and LoadAudioData
    // returns false without logging again.
    clip->path = path;
    clip->frames = info.frames;
    clip->channels = info.channels;
    clip->frequency = info.frequency;
    return clip;
}

// Clips still held elsewhere live on; loading their name again makes a separate clip.
void ClearClipCache() { ClipCache().clear(); }

void FieldCodec<std::shared_ptr<AudioClip>>::Read(std::shared_ptr<AudioClip>& value, const nlohmann::json& data,
                                                  FieldReader& reader) {
    if (data.is_null()) {
        value.reset();
        return;
    }
    if (!data.is_string()) reader.Fail("expected the name of a sound in assets/sounds/, got " + DescribeJson(data));
    value = LoadClip(data.get<std::string>());
}

nlohmann::json FieldCodec<std::shared_ptr<AudioClip>>::Write(const std::shared_ptr<AudioClip>& value, FieldWriter&) {
    if (!value) return nullptr;
    return value->Name();
}

}  // namespace engine
