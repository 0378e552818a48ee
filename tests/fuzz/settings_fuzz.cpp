// The stored settings file, read at start-up.
#include "tests/fuzz/FuzzKit.h"

#include "engine/scene/Settings.h"

FUZZ_TARGET(settings) {
    fuzzkit::ClearScratch();
    setenv("PLANKQUIZ_DATA_DIR", fuzzkit::Scratch().c_str(), 1);
    fuzzkit::WriteScratch("settings.json", input);
    engine::Settings::Reload();
    engine::Settings::GetInt("Level");
    engine::Settings::Reload();
}
