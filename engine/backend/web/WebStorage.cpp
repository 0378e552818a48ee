#include "engine/backend/web/WebStorage.h"

#include <cstdlib>

#include <emscripten.h>

#include "engine/core/StoredFile.h"

// clang-format off
EM_JS(void, plank_storage_mount, (const char* path), {
    var folder = UTF8ToString(path);
    Module.plankStorage = {ready: false, syncing: false, again: false, saved: 0};
    Module.plankStorageSaved = function() { return Module.plankStorage.saved; };
    var parts = folder.split('/').filter(function(part) { return part.length; });
    var at = "";
    parts.forEach(function(part) {
        at += '/' + part;
        try { FS.mkdir(at); } catch (e) { /* already there */ }
    });
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
        if (error) console.warn('plankquiz: stored settings could not be loaded: ' + error);
        Module.plankStorage.ready = true;
    });
});

EM_JS(bool, plank_storage_ready, (), {
    return !!(Module.plankStorage && Module.plankStorage.ready);
});

// One sync at a time; a write during a sync asks for one more after it.
EM_JS(void, plank_storage_sync, (), {
    var storage = Module.plankStorage;
    if (storage.syncing) { storage.again = true; return; }
    storage.syncing = true;
    var run = function() {
        FS.syncfs(false, function(error) {
            if (error) console.warn('plankquiz: stored settings could not be saved: ' + error);
            if (storage.again) { storage.again = false; run(); return; }
            storage.syncing = false;
            storage.saved += 1;
        });
    };
    run();
});
// clang-format on

namespace engine {

void WebStorage::Mount(const std::string& folder) {
    setenv("PLANKQUIZ_CONFIG_DIR", folder.c_str(), 1);
    plank_storage_mount(folder.c_str());
    SetStoredFileHook([](const std::string&) { plank_storage_sync(); });
}

bool WebStorage::Ready() const { return plank_storage_ready(); }

}  // namespace engine
