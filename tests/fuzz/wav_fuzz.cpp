// A WAV file: the header, then the samples it promises; and the same header
// walked over only the file's first bytes, which must agree or ask for more.
#include "tests/fuzz/FuzzKit.h"

#include <cstdlib>
#include <vector>

#include "engine/audio/WavFile.h"

FUZZ_TARGET(wav) {
    const std::vector<uint8_t> bytes(input.begin(), input.end());
    engine::WavInfo info;
    std::string reason;
    const bool found = engine::ParseWav(bytes, info, reason);
    if (found) engine::WavSamples(bytes, info);
    // The input's last byte picks how much of it the head walk sees.
    const size_t head = bytes.empty() ? 0 : bytes.size() * bytes.back() / 255;
    engine::WavInfo headInfo;
    std::string headReason;
    const engine::WavHead answer = engine::ParseWavHead(bytes.data(), head, bytes.size(), headInfo, headReason);
    if (answer == engine::WavHead::NeedMore) return;
    if ((answer == engine::WavHead::Found) != found || headReason != reason || headInfo.frames != info.frames ||
        headInfo.dataOffset != info.dataOffset) {
        std::abort();
    }
}
