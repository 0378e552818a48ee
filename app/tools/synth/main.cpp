// Writes the game's sounds as 16-bit PCM mono WAV files:
//   synth OUTPUT_DIR            every sound
//   synth OUTPUT_DIR NAME...    only these
//   synth --list                the names
#include <cstdio>
#include <string>

#include "Sounds.h"

// Returns 2 when no argument is given, 1 if a write failed, a name was unknown or nothing was
// written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: synth OUTPUT_DIR [NAME...] | synth --list\n");
        return 2;
    }
    const std::string first = argv[1];
    if (first == "--list") {
        for (const synth::Sound& s : synth::GameSounds()) std::printf("%s\n", s.name.c_str());
        return 0;
    }
    int written = 0;
    int failed = 0;
    // Walks the table and not the arguments, so a name given twice is written once.
    for (const synth::Sound& s : synth::GameSounds()) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || s.name == argv[i];
        if (!wanted) continue;
        const std::string path = first + "/" + s.name + ".wav";
        std::string reason;
        const synth::Buffer buffer = s.make();
        if (!synth::WriteWav(path, buffer, reason)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), reason.c_str());
            // A failed write is counted, and the remaining sounds are still made.
            ++failed;
            continue;
        }
        std::printf("wrote %s (%.2f s)\n", path.c_str(), buffer.Seconds());
        ++written;
    }
    // Unknown names are looked for after the writing, so one mistyped name does not hold back the
    // others.
    for (int i = 2; i < argc; ++i) {
        bool known = false;
        for (const synth::Sound& s : synth::GameSounds()) known = known || s.name == argv[i];
        if (!known) {
            std::fprintf(stderr, "synth: no sound named %s (see synth --list)\n", argv[i]);
            ++failed;
        }
    }
    return failed == 0 && written > 0 ? 0 : 1;
}
