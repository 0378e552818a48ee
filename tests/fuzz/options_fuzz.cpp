// The player's options file (volumes, haptics).
#include "tests/fuzz/FuzzKit.h"

#include "ui/GameOptions.h"

FUZZ_TARGET(options) {
    fuzzkit::ClearScratch();
    setenv("PLANKQUIZ_CONFIG_DIR", fuzzkit::Scratch().c_str(), 1);
    fuzzkit::WriteScratch("options.json", input);
    GameOptions::Load();
}
