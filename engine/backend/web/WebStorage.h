#pragma once
// Stored files in the browser: the data folder (engine/core/Paths.h) is an
// IndexedDB file system (IDBFS), and the options live there too. Mount()
// loads what a previous visit stored; the game may read its files once
// Ready() says so, which is before its first scene. Every stored file the
// game writes (engine/core/StoredFile.h) copies the folder back to IndexedDB,
// asynchronously, and so does the page going hidden or away. Each copy first
// reads what another tab stored and never lowers its "Level". When the first
// load fails nothing is ever written back (that would store an empty state
// over the player's progress): the visit's progress stays in memory.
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
