#pragma once
// Reading 16-bit PCM WAV files (mono or stereo). The parser works on the
// file's bytes, so that it can be tried on broken data without a file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WavInfo {
    int channels = 0;
    int frequency = 0;
    // Sample frames: one sample per channel.
    int frames = 0;
    // Byte offset and length of the sample data inside the file.
    size_t dataOffset = 0;
    size_t dataBytes = 0;
};

// Reads the chunks of a RIFF/WAVE file. False, with a short reason ("no data
// chunk", "8-bit samples, only 16-bit PCM is read"), when the bytes are not
// a 16-bit PCM mono or stereo WAV file.
bool ParseWav(const std::vector<uint8_t>& bytes, WavInfo& info, std::string& reason);

// What a walk over the first `headBytes` of a file of `fileBytes` found: the
// same as ParseWav over the whole file, or NeedMore when what it needs (a
// chunk header, the fmt chunk) lies beyond those bytes.
enum class WavHead { Found, Broken, NeedMore };
WavHead ParseWavHead(const uint8_t* head, size_t headBytes, size_t fileBytes, WavInfo& info, std::string& reason);

// The interleaved samples that `info` describes, from the same bytes.
std::vector<int16_t> WavSamples(const std::vector<uint8_t>& bytes, const WavInfo& info);

// The bytes of a whole file; false with a reason when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason);

// The format and length of a WAV file, as ParseWav gives them, from the
// first few kilobytes of the file: its samples are not read (the whole file
// only when its first chunks run longer than that).
bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& reason);

}  // namespace engine
