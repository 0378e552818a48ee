// A data asset file ({"type": ..., "fields": {...}}), loaded by name.
#include "tests/fuzz/FuzzKit.h"

#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

FUZZ_TARGET(asset) {
    fuzzkit::ClearScratch();
    fuzzkit::WriteScratch("resources/Fuzzed.json", input);
    engine::SetAssetDir(fuzzkit::Scratch());
    engine::ClearResourceCache();
    std::string error;
    engine::LoadAssetUntyped("Fuzzed", error);
    engine::ClearResourceCache();
}
