/*
 * Turns decibel parameters into the linear levels of groups, and reads and writes group references
 * as scene data. Groups name their parameter, and the level is looked up when asked for, so a
 * SetFloat shows in the next GroupLevel without any notice being sent. SetFloat also saves the
 * value it first replaces, which GetAuthoredFloat prefers to the current one. A reference holds
 * the mixer and a group index that was resolved from the name on reading.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflect.h"

namespace engine {

float AudioMixer::DecibelsToGain(float decibels) {
    // The floor is exact silence, where the formula alone would still give about 0.0003 at -70.
    // Above it, -20 gives 0.1 and -6 about 0.5.
    if (decibels <= MIN_DB) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// The match is exact, and among duplicate names the first entry wins.
int AudioMixer::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const int index = FindParameter(name);
    if (index < 0) return false;
    // NaN would stick in every level computed from it.
    if (std::isnan(decibels)) decibels = MIN_DB;
    AudioMixerParameter& parameter = parameters[static_cast<size_t>(index)];
    // The old value is saved on the first write only and before the overwrite below; a later save
    // would record a level that SetFloat itself had written.
    const bool seen = std::any_of(authored.begin(), authored.end(), [&](const AudioMixerParameter& a) { return a.name == name; });
    if (!seen) authored.push_back(parameter);
    parameter.value = std::clamp(decibels, MIN_DB, MAX_DB);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const int index = FindParameter(name);
    if (index < 0) return false;
    decibels = parameters[static_cast<size_t>(index)].value;
    return true;
}

bool AudioMixer::GetAuthoredFloat(std::string_view name, float& decibels) const {
    const int index = FindParameter(name);
    if (index < 0) return false;
    // The current value is still the authored one if SetFloat never wrote this name; otherwise the
    // saved entry replaces it.
    decibels = parameters[static_cast<size_t>(index)].value;
    for (const AudioMixerParameter& a : authored) {
        if (a.name == name) decibels = a.value;
    }
    return true;
}

int AudioMixer::FindGroup(std::string_view name) const {
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A bad index, a group without a parameter and a parameter the mixer lacks all give 1, so a broken
// link leaves the sound unchanged rather than silent. Only the upper bound is clamped here, since
// DecibelsToGain already turns everything at or below MIN_DB into 0.
float AudioMixer::GroupLevel(int group) const {
    if (group < 0 || group >= static_cast<int>(groups.size())) return 1.0f;
    const std::string& parameter = groups[static_cast<size_t>(group)].volumeParameter;
    if (parameter.empty()) return 1.0f;
    const int index = FindParameter(parameter);
    if (index < 0) return 1.0f;
    // Values come from files too; the same clamp as SetFloat applies.
    return DecibelsToGain(std::min(parameters[static_cast<size_t>(index)].value, MAX_DB));
}

const std::string& AudioMixerGroupRef::Name() const {
    // The result is a reference, so the empty name needs static storage.
    static const std::string none;
    return IsSet() && group < static_cast<int>(mixer->groups.size()) ? mixer->groups[static_cast<size_t>(group)].name
                                                                       : none;
}

void FieldCodec<AudioMixerGroupRef>::Read(AudioMixerGroupRef& value, const nlohmann::json& data, FieldReader& reader) {
    value = AudioMixerGroupRef{};
    if (data.is_null()) return;
    if (!data.is_object() || !data.contains("mixer") || !data.contains("group") || !data["group"].is_string()) {
        reader.Fail("expected {\"mixer\": resource name, \"group\": group name}, got " + DescribeJson(data));
    }
    std::shared_ptr<Asset> asset;
    {
        auto step = reader.Enter("mixer");
        asset = ReadAsset(data["mixer"], reader);
        value.mixer = std::dynamic_pointer_cast<AudioMixer>(asset);
        if (asset && !value.mixer) reader.Fail("the asset is not an AudioMixer");
    }
    // A null asset ends here without a failure from this function and leaves the reference unset,
    // as the group is still -1.
    if (!value.mixer) return;
    auto step = reader.Enter("group");
    const std::string name = data["group"].get<std::string>();
    value.group = value.mixer->FindGroup(name);
    if (value.group < 0) reader.Fail("the mixer " + value.mixer->ResourceName() + " has no group " + name);
}

nlohmann::json FieldCodec<AudioMixerGroupRef>::Write(const AudioMixerGroupRef& value, FieldWriter& writer) {
    if (!value.IsSet()) return nullptr;
    // The name is written, not the index, so saved data still finds its group after the mixer's
    // groups are reordered.
    return {{"mixer", writer.AssetToken(value.mixer)}, {"group", value.Name()}};
}

ENGINE_REGISTER_RECORD(AudioMixerParameter) {
    type.Field("name", &AudioMixerParameter::name).Field("value", &AudioMixerParameter::value);
}
ENGINE_REGISTER_RECORD(AudioMixerGroupDef) {
    type.Field("name", &AudioMixerGroupDef::name).Field("volumeParameter", &AudioMixerGroupDef::volumeParameter);
}
ENGINE_REGISTER_ASSET(AudioMixer) {
    type.Field("parameters", &AudioMixer::parameters).Field("groups", &AudioMixer::groups);
}

}  // namespace engine
