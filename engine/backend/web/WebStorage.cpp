#include "engine/backend/web/WebStorage.h"

#include <cstdlib>

#include <emscripten.h>

#include "engine/core/StoredFile.h"

// clang-format off
EM_JS(void, plank_storage_mount, (const char* path), {
    var folder = UTF8ToString(path);
    // written: files this visit wrote since the last sync, with their text.
    Module.plankStorage = {folder: folder, ready: false, failed: false, syncing: false, again: false, saved: 0, written: {}};
    Module.plankStorageSaved = function() { return Module.plankStorage.saved; };
    Module.plankStorageFailed = function() { return Module.plankStorage.failed; };
    var parts = folder.split('/').filter(function(part) { return part.length; });
    var at = "";
    parts.forEach(function(part) {
        at += '/' + part;
        try { FS.mkdir(at); } catch (e) { /* already there */ }
    });
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, function(error) {
        if (error) {
            // Writing back now would put this empty state over the stored progress.
            Module.plankStorage.failed = true;
            console.warn('plankquiz: stored progress could not be loaded (' + error +
                         '); this visit plays from level 1 and keeps its progress in memory only');
        }
        Module.plankStorage.ready = true;
    });
    // Closing the tab right after a level must not lose the level: flush
    // whenever the page goes away or out of sight.
    var flush = function() { if (Module.plankStorageFlush) Module.plankStorageFlush(); };
    window.addEventListener('pagehide', flush);
    document.addEventListener('visibilitychange', function() { if (document.visibilityState === 'hidden') flush(); });
});

EM_JS(bool, plank_storage_ready, (), {
    return !!(Module.plankStorage && Module.plankStorage.ready);
});

// Notes a file the game wrote, and syncs.
EM_JS(void, plank_storage_written, (const char* path), {
    Module.plankStorageWritten(UTF8ToString(path));
});

EM_JS(void, plank_storage_install_flush, (), {
    var storage = Module.plankStorage;
    // "Level" never goes down: another tab may have stored a higher one since
    // this visit loaded.
    var merge = function(name, ours, theirs) {
        if (name.slice(-14) !== '/settings.json' || theirs === null) return ours;
        try {
            var mine = JSON.parse(ours), other = JSON.parse(theirs);
            if (typeof other.Level === 'number' && !(mine.Level >= other.Level)) {
                mine.Level = other.Level;
                return JSON.stringify(mine, null, 2) + String.fromCharCode(10);
            }
        } catch (e) { /* ours stands */ }
        return ours;
    };
    var read = function(name) { try { return FS.readFile(name, {encoding: 'utf8'}); } catch (e) { return null; } };
    // One sync at a time; a write during a sync asks for one more after it.
    // Each sync first takes in what other tabs stored, then puts this visit's
    // files back over it (settings merged) and stores the lot.
    var run = function() {
        var written = storage.written;
        storage.written = {};
        FS.syncfs(true, function(error) {
            if (error) console.warn('plankquiz: stored settings could not be read before saving: ' + error);
            Object.keys(written).forEach(function(name) {
                FS.writeFile(name, merge(name, written[name], error ? null : read(name)));
            });
            FS.syncfs(false, function(error) {
                if (error) console.warn('plankquiz: stored settings could not be saved: ' + error);
                if (storage.again) { storage.again = false; run(); return; }
                storage.syncing = false;
                storage.saved += 1;
            });
        });
    };
    Module.plankStorageWritten = function(name) {
        try { storage.written[name] = FS.readFile(name, {encoding: 'utf8'}); } catch (e) { return; }
        Module.plankStorageFlush();
    };
    Module.plankStorageFlush = function() {
        if (storage.failed || !storage.ready) return;
        if (Object.keys(storage.written).length === 0 && !storage.syncing) return;
        if (storage.syncing) { storage.again = true; return; }
        storage.syncing = true;
        run();
    };
});
// clang-format on

namespace engine {

void WebStorage::Mount(const std::string& folder) {
    setenv("PLANKQUIZ_CONFIG_DIR", folder.c_str(), 1);
    plank_storage_mount(folder.c_str());
    plank_storage_install_flush();
    SetStoredFileHook([](const std::string& path) { plank_storage_written(path.c_str()); });
}

bool WebStorage::Ready() const { return plank_storage_ready(); }

}  // namespace engine
