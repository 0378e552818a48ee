/*
 * Keeps integer settings in a map that is read from the file on first use and written back whole
 * on each save. The calls that read or change a setting reach the map through Loaded, which fills
 * it when needed; Reload drops it so the next such call reads the file again. Whether the last
 * write worked is kept apart from the values, so Reload does not change it.
 */
#include "engine/scene/Settings.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/StoredFile.h"
#include "engine/scene/JsonFile.h"

namespace engine {

namespace {

// No value means not read yet; an empty map means read, with no settings. Without the difference a
// missing file would be looked for at every call.
std::optional<std::map<std::string, int>>& Values() {
    static std::optional<std::map<std::string, int>> values;
    return values;
}

// A file that cannot be read at all is set aside and named in one line.
void SetAsideCorrupt(const std::string& path, const std::string& reason) {
    std::string error;
    const std::string kept = SetAsideFile(path, error);
    Log("settings: " + reason + "; " + (kept.empty() ? "it could not be moved aside (" + error + ")" : "kept as " + kept) +
        ", starting with no settings");
}

std::map<std::string, int> ReadValues(const std::string& path) {
    std::map<std::string, int> values;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return values;
    std::string error;
    const std::shared_ptr<const JsonFile> file = ReadJsonFile(path, error);
    if (!file) {
        SetAsideCorrupt(path, error);
        return values;
    }
    if (!file->root.is_object()) {
        SetAsideCorrupt(path, file->Where({}) + ": expected an object of integer settings");
        return values;
    }
    // One bad value costs only its own key: the others still read.
    for (const auto& [key, value] : file->root.items()) {
        // The range is checked by the stored signedness: 18446744073709551615 is unsigned, and
        // read as int64_t it would turn into -1 and pass. 3000000000 is above 2147483647 and is
        // ignored, as is 2.0, which is not stored as an integer.
        const bool fits = value.is_number_integer() && (value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                                                   : value.get<int64_t>() >= INT32_MIN &&
                                                                                         value.get<int64_t>() <= INT32_MAX);
        if (!fits) {
            Log("settings: " + file->Where({JsonStep{key, -1}}) + ": the setting " + key + " is not an integer; ignored");
            continue;
        }
        values[key] = value.get<int>();
    }
    return values;
}

bool& Failing() {
    static bool failing = false;
    return failing;
}

std::map<std::string, int>& Loaded() {
    auto& values = Values();
    if (!values) values = ReadValues(Settings::FilePath());
    return *values;
}

}  // namespace

std::string Settings::FilePath() { return DataDir() + "/settings.json"; }

int Settings::GetInt(const std::string& key, int fallback) {
    const auto& values = Loaded();
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

bool Settings::SetInt(const std::string& key, int value) {
    // The map keeps the new value even when the write fails, so this run still sees it and the
    // next save tries it again.
    Loaded()[key] = value;
    return Save();
}

void Settings::SetIntForRun(const std::string& key, int value) { Loaded()[key] = value; }

bool Settings::HasKey(const std::string& key) { return Loaded().count(key) > 0; }

bool Settings::DeleteKey(const std::string& key) {
    // Deleting an absent key succeeds without touching the file.
    if (Loaded().erase(key) == 0) return true;
    return Save();
}

bool Settings::Save() {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : Loaded()) root[key] = value;
    std::string error;
    Failing() = !WriteStoredFile(FilePath(), root.dump(2) + "\n", error);
    if (!Failing()) return true;
    Log("settings: " + error);
    return false;
}

bool Settings::SaveFailing() { return Failing(); }

// Values set with SetIntForRun and not saved since are lost here.
void Settings::Reload() { Values().reset(); }

}  // namespace engine
