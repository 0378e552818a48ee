#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

static LogSink& CurrentSink() {
    static LogSink sink;
    return sink;
}

void Log(std::string_view line) {
    LogSink& sink = CurrentSink();
    if (sink) {
        sink(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string FormatFloat(float value) {
    // Floating-point to_chars is missing from one of our toolchains, so search
    // the shortest %g precision that round-trips.
    char buf[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    std::string text(buf);
    // Exponents read as "1E-05", the way our log lines have always shown them.
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace engine
