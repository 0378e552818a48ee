#pragma once
// Helpers the audio tests share: WAV bytes built by hand (right or broken on
// purpose), a log capture, and the world's simulated backend.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SimulatedAudioBackend.h"
#include "engine/core/Log.h"

namespace audiotest {

inline void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct WavDef {
    int format = 1;
    int channels = 1;
    int rate = 1000;
    int bits = 16;
    std::vector<int16_t> samples;
    // Set to write another size than the data's into the data chunk.
    int64_t dataSizeOverride = -1;
    // The body of the LIST chunk between "fmt " and "data".
    std::string list = "abc";
};

// A RIFF/WAVE file with an "fmt " and a "data" chunk (a LIST chunk between
// them, as many editors write, so that chunks are walked, not assumed).
inline std::string WavBytes(const WavDef& def) {
    std::string fmt;
    PutLE(fmt, static_cast<uint32_t>(def.format), 2);
    PutLE(fmt, static_cast<uint32_t>(def.channels), 2);
    PutLE(fmt, static_cast<uint32_t>(def.rate), 4);
    PutLE(fmt, static_cast<uint32_t>(def.rate * def.channels * def.bits / 8), 4);
    PutLE(fmt, static_cast<uint32_t>(def.channels * def.bits / 8), 2);
    PutLE(fmt, static_cast<uint32_t>(def.bits), 2);
    std::string data;
    for (int16_t s : def.samples) PutLE(data, static_cast<uint16_t>(s), 2);
    std::string body = "WAVE";
    body += "fmt ";
    PutLE(body, static_cast<uint32_t>(fmt.size()), 4);
    body += fmt;
    body += "LIST";
    PutLE(body, static_cast<uint32_t>(def.list.size()), 4);
    body += def.list;
    if (def.list.size() % 2) body.push_back('\0');  // pad byte of an odd-sized chunk
    body += "data";
    PutLE(body, static_cast<uint32_t>(def.dataSizeOverride >= 0 ? def.dataSizeOverride : static_cast<int64_t>(data.size())), 4);
    body += data;
    std::string file = "RIFF";
    PutLE(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}

// Collects log lines for the life of the scope.
class LogCapture {
public:
    LogCapture() : previous(engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { engine::SetLogSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;

private:
    engine::LogSink previous;
};

inline engine::SimulatedAudioBackend& Simulated(engine::World& world) {
    return *engine::AudioSystem::Of(world).Simulated();
}

}  // namespace audiotest
