#pragma once
// The engine log: plain lines, no levels, no prefixes. Headless runs print it
// to stdout; tests capture it with a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

// Writes one line to the current sink (stdout by default).
void Log(std::string_view line);
// Replaces the sink; an empty function restores stdout. Returns the previous sink.
LogSink SetLogSink(LogSink sink);

// Shortest text that reads back as the same float ("0.1", "2", "1E-05").
std::string FormatFloat(float value);

}  // namespace engine
