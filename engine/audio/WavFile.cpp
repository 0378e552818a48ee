#include "engine/audio/WavFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

constexpr uint16_t FORMAT_PCM = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of the sub-format GUID.
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

}  // namespace

bool ParseWav(const std::vector<uint8_t>& bytes, WavInfo& info, std::string& reason) {
    info = WavInfo{};
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        reason = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    int bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        if (size > bytes.size() - body) {
            // Writers that stream sometimes leave the data size too large;
            // the data then simply runs to the end of the file.
            if (!Tag(bytes, at, "data")) {
                reason = "a chunk runs past the end of the file";
                return false;
            }
        }
        const size_t available = size > bytes.size() - body ? bytes.size() - body : size;
        if (Tag(bytes, at, "fmt ")) {
            if (available < 16) {
                reason = "the fmt chunk is too short";
                return false;
            }
            uint16_t format = U16(bytes, body);
            if (format == FORMAT_EXTENSIBLE && available >= 26) format = U16(bytes, body + 24);
            info.channels = U16(bytes, body + 2);
            info.frequency = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            if (format != FORMAT_PCM) {
                reason = "compressed samples (format " + std::to_string(format) + "), only 16-bit PCM is read";
                return false;
            }
            if (bits != 16) {
                reason = std::to_string(bits) + "-bit samples, only 16-bit PCM is read";
                return false;
            }
            if (info.channels != 1 && info.channels != 2) {
                reason = std::to_string(info.channels) + " channels, only mono or stereo is read";
                return false;
            }
            if (info.frequency <= 0) {
                reason = "a sample rate of 0";
                return false;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                reason = "the data chunk comes before the fmt chunk";
                return false;
            }
            const size_t frameBytes = static_cast<size_t>(info.channels) * 2;
            // A last, incomplete frame is dropped.
            info.frames = static_cast<int>(available / frameBytes);
            info.dataOffset = body;
            info.dataBytes = static_cast<size_t>(info.frames) * frameBytes;
            return true;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    reason = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

std::vector<int16_t> WavSamples(const std::vector<uint8_t>& bytes, const WavInfo& info) {
    std::vector<int16_t> samples(info.dataBytes / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(U16(bytes, info.dataOffset + 2 * i));
    }
    return samples;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        reason = errno == ENOENT ? "no such file" : std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    bytes.clear();
    uint8_t buffer[8192];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) reason = "cannot read it";
    return !failed;
}

}  // namespace engine
