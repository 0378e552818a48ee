/*
 * Looks up sound definitions by name or index, preloads their clips, and reads and writes the name
 * dictionary as JSON. Both lookups answer a miss with null instead of failing.
 */
#include "audio/AudioCategory.h"

#include "engine/scene/Reflect.h"

std::shared_ptr<AudioData> AudioCategory::operator[](std::string_view name) const {
    // The map's transparent comparator, std::less<>, lets find take the string_view without
    // building a std::string.
    const auto found = audioDataDictionary.find(name);
    return found != audioDataDictionary.end() ? found->second : nullptr;
}

std::shared_ptr<AudioData> AudioCategory::operator[](int id) const {
    // The sign is checked first because a negative id cast to size_t would become a huge index.
    if (id < 0 || id >= static_cast<int>(audioDataList.size())) return nullptr;
    return audioDataList[static_cast<size_t>(id)];
}

void AudioCategory::Load() {
    if (isAudioClipsLoaded) return;
    for (const std::shared_ptr<AudioData>& data : audioDataList) {
        // Empty slots in the list, and empty clips below, are skipped.
        if (!data) continue;
        for (const std::shared_ptr<engine::AudioClip>& clip : data->clips) {
            if (clip) clip->LoadAudioData();
        }
    }
    isAudioClipsLoaded = true;
}

void engine::FieldCodec<AudioDataDictionary>::Read(AudioDataDictionary& value, const nlohmann::json& data,
                                                   FieldReader& reader) {
    if (!data.is_object()) reader.Fail("expected an object of names and resource names, got " + DescribeJson(data));
    // Drops earlier entries, so the result holds only the names in this JSON.
    value.clear();
    for (const auto& [key, item] : data.items()) {
        // Held in a named local so that it lives until the item has been read.
        auto step = reader.Enter(key);
        FieldCodec<std::shared_ptr<AudioData>>::Read(value[key], item, reader);
    }
}

nlohmann::json engine::FieldCodec<AudioDataDictionary>::Write(const AudioDataDictionary& value, FieldWriter& writer) {
    // Starting from an object makes an empty dictionary come out as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, data] : value) out[key] = FieldCodec<std::shared_ptr<AudioData>>::Write(data, writer);
    return out;
}

ENGINE_REGISTER_ASSET(AudioCategory) {
    type.Field("hitMarker", &AudioCategory::hitMarker)
        .Field("killMarker", &AudioCategory::killMarker)
        .Field("audioDataList", &AudioCategory::audioDataList)
        .Field("audioDataDictionary", &AudioCategory::audioDataDictionary);
}
