#pragma once
// What the fuzz targets share. Each target is one file tests/fuzz/NAME_fuzz.cpp
// holding FUZZ_TARGET(NAME) { ...input... }: with -DPLANKQUIZ_FUZZ=ON it is a
// libFuzzer program of its own (fuzz_NAME); in every build the targets also
// join one program, fuzz_replay, that ctest runs over the saved inputs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fuzzkit {

using Target = void (*)(const std::string& input);

inline std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

inline bool Register(const char* name, Target target) {
    Targets()[name] = target;
    return true;
}

// A folder of this process's own, for loaders that read files by name.
inline const std::string& Scratch() {
    static const std::string path = [] {
        const std::string dir =
            (std::filesystem::temp_directory_path() / ("plankquiz-fuzz-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return path;
}

// Empties the scratch folder (before each input).
inline void ClearScratch() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Scratch(), ec)) std::filesystem::remove_all(entry.path(), ec);
}

// Writes `text` to Scratch()/relative, folders made as needed; returns the path.
inline std::string WriteScratch(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = std::filesystem::path(Scratch()) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// The loaders' log lines are expected; printing them would only slow the run.
inline void Quiet() {
    static const bool silenced = [] {
        engine::SetLogSink([](std::string_view) {});
        return true;
    }();
    (void)silenced;
}

}  // namespace fuzzkit

#ifdef PLANKQUIZ_LIBFUZZER
#define FUZZ_TARGET(name)                                                                 \
    static void FuzzOne(const std::string& input);                                        \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {             \
        fuzzkit::Quiet();                                                                 \
        FuzzOne(std::string(reinterpret_cast<const char*>(data), size));                  \
        return 0;                                                                         \
    }                                                                                     \
    static void FuzzOne(const std::string& input)
#else
#define FUZZ_TARGET(name)                                                                     \
    static void FuzzOne_##name(const std::string& input);                                     \
    [[maybe_unused]] static const bool registered_##name = fuzzkit::Register(#name, &FuzzOne_##name); \
    static void FuzzOne_##name(const std::string& input)
#endif
