#pragma once
// The mixer: a data asset of exposed parameters in decibels and of output
// groups, each group's level following one parameter. Players route to a
// group, and the group's level multiplies their volume. In resources:
//   {"type": "AudioMixer", "fields": {
//      "parameters": [{"name": "Music Volume", "value": 0}, ...],
//      "groups": [{"name": "Music", "volumeParameter": "Music Volume"}, ...]}}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

// An exposed float parameter, in decibels.
struct AudioMixerParameter {
    std::string name;
    float value = 0;
};

// An output group; with no volume parameter its level is 1.
struct AudioMixerGroupDef {
    std::string name;
    std::string volumeParameter;
};

class AudioMixer : public Asset {
public:
    // Parameters hold -70 dB (silence) to 0 dB (unchanged); values outside are clamped.
    static constexpr float MIN_DB = -70;
    static constexpr float MAX_DB = 0;

    std::vector<AudioMixerParameter> parameters;
    std::vector<AudioMixerGroupDef> groups;

    // Sets an exposed parameter; false for a name the mixer lacks.
    bool SetFloat(std::string_view name, float decibels);
    // Reads an exposed parameter; false (and `decibels` untouched) for a name the mixer lacks.
    bool GetFloat(std::string_view name, float& decibels) const;
    // The parameter's authored level, whatever SetFloat wrote since; false for a name the mixer lacks.
    bool GetAuthoredFloat(std::string_view name, float& decibels) const;
    // Index of the group called `name`, or -1.
    int FindGroup(std::string_view name) const;
    // Linear gain of a group from its parameter: 10^(dB / 20), 0 at MIN_DB; 1 for a bad index.
    float GroupLevel(int group) const;

    // Linear gain of a level in decibels, as GroupLevel computes it.
    static float DecibelsToGain(float decibels);

private:
    int FindParameter(std::string_view name) const;

    // Each parameter's value before its first SetFloat: the level it was authored with.
    std::vector<AudioMixerParameter> authored;
};

// Where a player's output goes: one group of one mixer. Scene data names
// both, {"mixer": "Audio/MainMixer", "group": "Music"}, or gives null.
struct AudioMixerGroupRef {
    std::shared_ptr<AudioMixer> mixer;
    int group = -1;

    bool IsSet() const { return mixer && group >= 0; }
    // The group's linear level; 1 when unset (straight to the output).
    float Level() const { return IsSet() ? mixer->GroupLevel(group) : 1.0f; }
    // The group's name ("" when unset).
    const std::string& Name() const;
    bool operator==(const AudioMixerGroupRef& o) const { return mixer == o.mixer && group == o.group; }
    bool operator!=(const AudioMixerGroupRef& o) const { return !(*this == o); }
};

template <>
struct FieldCodec<AudioMixerGroupRef> {
    static void Read(AudioMixerGroupRef& value, const nlohmann::json& data, FieldReader& reader);
    static nlohmann::json Write(const AudioMixerGroupRef& value, FieldWriter& writer);
};

}  // namespace engine
