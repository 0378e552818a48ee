#pragma once
// Stored files in the browser: the data folder (engine/core/Paths.h) is an
// IndexedDB file system (IDBFS), and the options live there too. Mount()
// loads what a previous visit stored; the game may read its files once
// Ready() says so, which is before its first scene. Every stored file the
// game writes (engine/core/StoredFile.h) copies the folder back to IndexedDB,
// asynchronously: a tab closed within moments of a write may lose that write.
#include <string>

namespace engine {

class WebStorage {
public:
    // Mounts IDBFS at `folder`, starts loading it, keeps the options in it
    // and syncs it after each stored write.
    void Mount(const std::string& folder);
    // The stored data is loaded (or could not be, after a log line: the game then starts with none).
    bool Ready() const;
};

}  // namespace engine
