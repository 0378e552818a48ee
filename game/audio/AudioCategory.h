#pragma once
// A catalogue of sound definitions, addressed by list index or by name. The
// list and the dictionary are authored with the asset and independent of
// each other: the name lookup reads only the dictionary, the index lookup
// only the list.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioData.h"
#include "engine/scene/FieldCodec.h"

using AudioDataDictionary = std::map<std::string, std::shared_ptr<AudioData>, std::less<>>;

class AudioCategory : public engine::Asset {
public:
    // Named slots the catalogue carries for its authors; nothing reads them.
    std::shared_ptr<AudioData> hitMarker;
    std::shared_ptr<AudioData> killMarker;
    std::vector<std::shared_ptr<AudioData>> audioDataList;
    AudioDataDictionary audioDataDictionary;

    // The dictionary's entry for `name`, or null.
    std::shared_ptr<AudioData> operator[](std::string_view name) const;
    // audioDataList[id], or null when id is out of range.
    std::shared_ptr<AudioData> operator[](int id) const;
    // Asks every clip of the list's definitions, in order, to load its
    // samples; once per asset, later calls do nothing.
    void Load();

private:
    bool isAudioClipsLoaded = false;
};

// The dictionary is written as {"name": "resource name", ...}.
template <>
struct engine::FieldCodec<AudioDataDictionary> {
    static void Read(AudioDataDictionary& value, const nlohmann::json& data, FieldReader& reader);
    static nlohmann::json Write(const AudioDataDictionary& value, FieldWriter& writer);
};
