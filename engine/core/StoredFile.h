#pragma once
// Writing the small files a player keeps between runs (settings, options):
// to a temporary file of its own beside the target, flushed to disk, then renamed over
// it, so a run killed half-way leaves the old file whole. Folders are made as
// needed. Platforms that must copy written files to lasting storage (the
// browser's) hear of each write through the written-file hook.
#include <functional>
#include <string>

namespace engine {

// False, with the reason in `error`, when the file could not be written.
bool WriteStoredFile(const std::string& path, const std::string& text, std::string& error);

// How many bad copies of one file are kept before setting aside gives up.
constexpr int MAX_SET_ASIDE_COPIES = 100;

// Moves a file that cannot be read out of the way, to the first free name of
// path.corrupt, path.corrupt.2, path.corrupt.3, ... Returns the name it now
// has, or "" with the reason in `error`.
std::string SetAsideFile(const std::string& path, std::string& error);

using StoredFileHook = std::function<void(const std::string& path)>;
// Called after every successful write; returns the hook it replaces.
StoredFileHook SetStoredFileHook(StoredFileHook hook);

}  // namespace engine
