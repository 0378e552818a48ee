#pragma once
// Integer settings stored by key between runs, in one small JSON file:
// DataDir()/settings.json (see engine/core/Paths.h). Every change is written
// at once, atomically (a temporary file renamed over the old one), so a run
// that is killed loses nothing. A missing file reads as no settings. One that
// cannot be read also reads as no settings, with one warning line, and is
// kept beside as settings.json.corrupt (.corrupt.2, ... for later ones)
// instead of being overwritten. A key whose value is not an integer is
// ignored with one warning line; the other keys still read.
#include <string>

namespace engine {

class Settings {
public:
    // The stored value, or `fallback` when the key is absent.
    static int GetInt(const std::string& key, int fallback = 0);
    // Stores and writes the file; false (after a log line) when it cannot be written.
    static bool SetInt(const std::string& key, int value);
    // Stores for this run only, without writing the file (the next write
    // keeps it, as any value). The headless runner plays a chosen scene so.
    static void SetIntForRun(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static bool DeleteKey(const std::string& key);
    // Writes the file now; false (after a log line) on failure.
    static bool Save();
    // The last write failed (a full or read-only disk): progress is not
    // being kept. Cleared by the next write that works.
    static bool SaveFailing();
    // Forgets what was read, so the next call reads the file again (tests,
    // a changed data directory).
    static void Reload();
    // The file's path.
    static std::string FilePath();
};

}  // namespace engine
