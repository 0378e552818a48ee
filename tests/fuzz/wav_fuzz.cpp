// A WAV file: the header, then the samples it promises.
#include "tests/fuzz/FuzzKit.h"

#include <vector>

#include "engine/audio/WavFile.h"

FUZZ_TARGET(wav) {
    const std::vector<uint8_t> bytes(input.begin(), input.end());
    engine::WavInfo info;
    std::string reason;
    if (engine::ParseWav(bytes, info, reason)) engine::WavSamples(bytes, info);
}
