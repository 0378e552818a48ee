/*
 * Turns each event into one line of JSON and appends it to the event file, which is opened and
 * closed for each event. A process-wide state holds the on/off switch and whether a failed write
 * was already logged.
 */
#include "engine/services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

struct State {
    bool enabled = true;
    bool failureLogged = false;
};

State& GetState() {
    static State state;
    return state;
}

nlohmann::json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

void Analytics::SetEnabled(bool on) { GetState().enabled = on; }

bool Analytics::Enabled() { return GetState().enabled; }

std::string Analytics::FilePath() { return DataDir() + "/analytics.jsonl"; }

void Analytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    State& state = GetState();
    if (!state.enabled) return;
    // Starts as an object so that an event without parameters writes {} rather than null.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = ToJson(value);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const nlohmann::json line = {{"event", name},
                                 {"parameters", params},
                                 {"timestamp", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
    const std::string path = FilePath();
    std::error_code ec;
    // An error here is not checked; a missing folder shows up as a failed open below.
    std::filesystem::create_directories(DataDir(), ec);
    std::FILE* out = std::fopen(path.c_str(), "ab");
    const std::string text = line.dump() + "\n";
    const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fwrite may only fill a buffer, so a full disk can first show when fclose flushes it;
    // clearing the pointer marks that as a failure too.
    if (out && std::fclose(out) != 0) out = nullptr;
    if ((!written || !out) && !state.failureLogged) {
        state.failureLogged = true;
        Log("analytics: cannot write " + path + "; events are dropped");
    }
}

}  // namespace engine
