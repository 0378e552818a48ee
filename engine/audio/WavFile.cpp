#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

uint32_t U32(const uint8_t* b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t U16(const uint8_t* b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

bool Tag(const uint8_t* b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

constexpr uint16_t FORMAT_PCM = 1;
// WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of the sub-format GUID.
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

}  // namespace

WavHead ParseWavHead(const uint8_t* bytes, size_t headBytes, size_t fileBytes, WavInfo& info, std::string& reason) {
    info = WavInfo{};
    if (fileBytes < 12) {
        reason = "not a RIFF/WAVE file";
        return WavHead::Broken;
    }
    if (headBytes < 12) return WavHead::NeedMore;
    if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        reason = "not a RIFF/WAVE file";
        return WavHead::Broken;
    }
    bool haveFormat = false;
    int bits = 0;
    size_t at = 12;
    while (at + 8 <= fileBytes) {
        if (at + 8 > headBytes) return WavHead::NeedMore;
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        if (size > fileBytes - body) {
            // Writers that stream sometimes leave the data size too large;
            // the data then simply runs to the end of the file.
            if (!Tag(bytes, at, "data")) {
                reason = "a chunk runs past the end of the file";
                return WavHead::Broken;
            }
        }
        const size_t available = size > fileBytes - body ? fileBytes - body : size;
        if (Tag(bytes, at, "fmt ")) {
            if (body + std::min<size_t>(available, 26) > headBytes) return WavHead::NeedMore;
            if (available < 16) {
                reason = "the fmt chunk is too short";
                return WavHead::Broken;
            }
            uint16_t format = U16(bytes, body);
            if (format == FORMAT_EXTENSIBLE && available >= 26) format = U16(bytes, body + 24);
            info.channels = U16(bytes, body + 2);
            info.frequency = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            if (format != FORMAT_PCM) {
                reason = "compressed samples (format " + std::to_string(format) + "), only 16-bit PCM is read";
                return WavHead::Broken;
            }
            if (bits != 16) {
                reason = std::to_string(bits) + "-bit samples, only 16-bit PCM is read";
                return WavHead::Broken;
            }
            if (info.channels != 1 && info.channels != 2) {
                reason = std::to_string(info.channels) + " channels, only mono or stereo is read";
                return WavHead::Broken;
            }
            if (info.frequency <= 0) {
                reason = "a sample rate of 0";
                return WavHead::Broken;
            }
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) {
                reason = "the data chunk comes before the fmt chunk";
                return WavHead::Broken;
            }
            const size_t frameBytes = static_cast<size_t>(info.channels) * 2;
            // A last, incomplete frame is dropped.
            info.frames = static_cast<int>(available / frameBytes);
            info.dataOffset = body;
            info.dataBytes = static_cast<size_t>(info.frames) * frameBytes;
            return WavHead::Found;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    reason = haveFormat ? "no data chunk" : "no fmt chunk";
    return WavHead::Broken;
}

bool ParseWav(const std::vector<uint8_t>& bytes, WavInfo& info, std::string& reason) {
    // With the whole file at hand nothing lies beyond it.
    return ParseWavHead(bytes.data(), bytes.size(), bytes.size(), info, reason) == WavHead::Found;
}

std::vector<int16_t> WavSamples(const std::vector<uint8_t>& bytes, const WavInfo& info) {
    std::vector<int16_t> samples(info.dataBytes / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(U16(bytes.data(), info.dataOffset + 2 * i));
    }
    return samples;
}

namespace {

// The first bytes of a file read to learn its format: the fmt chunk and the
// start of the data chunk come well within them in the files editors write.
constexpr size_t WAV_HEAD_BYTES = 4096;

std::FILE* OpenForReading(const std::string& path, std::string& reason) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) reason = errno == ENOENT ? "no such file" : std::string("cannot open it: ") + std::strerror(errno);
    return in;
}

// The length of an open file, or 0 when it cannot be told; reading goes on from the start.
size_t LengthOf(std::FILE* in) {
    const long length = std::fseek(in, 0, SEEK_END) == 0 ? std::ftell(in) : -1;
    std::rewind(in);
    return length > 0 ? static_cast<size_t>(length) : 0;
}

// Up to `limit` bytes from the start of an open file of `length` (LengthOf):
// as many as that in one read, then whatever more it holds (a file that grew,
// or one that cannot tell its length).
bool ReadUpTo(std::FILE* in, size_t length, size_t limit, std::vector<uint8_t>& bytes, std::string& reason) {
    bytes.resize(std::min(limit, length));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    uint8_t buffer[8192];
    size_t got = 0;
    while (bytes.size() < limit && (got = std::fread(buffer, 1, std::min(sizeof buffer, limit - bytes.size()), in)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    if (std::ferror(in) == 0) return true;
    reason = "cannot read it";
    return false;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason) {
    bytes.clear();
    std::FILE* in = OpenForReading(path, reason);
    if (!in) return false;
    const bool read = ReadUpTo(in, LengthOf(in), SIZE_MAX, bytes, reason);
    std::fclose(in);
    return read;
}

bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& reason) {
    std::FILE* in = OpenForReading(path, reason);
    if (!in) return false;
    const size_t length = LengthOf(in);
    std::vector<uint8_t> head;
    const bool read = ReadUpTo(in, length, WAV_HEAD_BYTES, head, reason);
    std::fclose(in);
    if (!read) return false;
    // A file that could not tell its length, or grew while it was read, is
    // read whole, and so is one whose first chunks run long.
    if (head.size() <= length) {
        const WavHead found = ParseWavHead(head.data(), head.size(), length, info, reason);
        if (found != WavHead::NeedMore) return found == WavHead::Found;
    }
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes, reason) && ParseWav(bytes, info, reason);
}

}  // namespace engine
