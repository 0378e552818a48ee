// Replays saved inputs through the fuzz targets without libFuzzer, so that
// every crash once found stays fixed: `fuzz_replay NAME FILE_OR_FOLDER...`
// runs each file (folders recursively, in name order) through target NAME.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "tests/fuzz/FuzzKit.h"

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || fuzzkit::Targets().count(argv[1]) == 0) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER...; targets:");
        for (const auto& [name, target] : fuzzkit::Targets()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    fuzzkit::Quiet();
    const fuzzkit::Target target = fuzzkit::Targets()[argv[1]];
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
        } else if (std::filesystem::is_regular_file(path)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "fuzz_replay: no file or folder %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) target(ReadBytes(file));
    std::printf("fuzz_replay %s: %zu inputs, no crash\n", argv[1], files.size());
    return 0;
}
