// A localization table, read left to right and right to left (through the
// bidi reordering).
#include "tests/fuzz/FuzzKit.h"

#include "engine/core/Paths.h"
#include "engine/services/Localization.h"

FUZZ_TARGET(locale) {
    fuzzkit::ClearScratch();
    fuzzkit::WriteScratch("locales/fr.json", input);
    fuzzkit::WriteScratch("locales/he.json", input);
    engine::SetAssetDir(fuzzkit::Scratch());
    for (const char* lang : {"fr", "he"}) {
        engine::SetLanguage(lang);
        engine::Translate("LEVEL");
    }
    engine::ForgetTables();
}
