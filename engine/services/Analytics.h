#pragma once
// The analytics client: each event becomes one JSON line appended to
// DataDir()/analytics.jsonl:
//   {"event": "level_start", "parameters": {"level_name": 1}, "timestamp": 1766484000123}
// (milliseconds since the Unix epoch, wall clock). Switched off for a run by
// --no-analytics. A file that cannot be written costs one log line per run,
// never the game.
#include <map>
#include <string>
#include <variant>

namespace engine {

using AnalyticsValue = std::variant<int, float, bool, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class Analytics {
public:
    static void SetEnabled(bool on);
    static bool Enabled();
    static void LogEvent(const std::string& name, const AnalyticsParameters& parameters);
    // The file events go to.
    static std::string FilePath();
};

}  // namespace engine
