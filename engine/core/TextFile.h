#pragma once
// Reading a whole file that comes from outside (a bank, a scene, a script, a
// settings file). Only regular files are read, and only up to a size limit,
// so a FIFO cannot block the game and /dev/zero cannot eat its memory.
#include <cstddef>
#include <string>

namespace engine {

// The largest file read by default: 64 MiB, far above any bank or scene.
constexpr size_t MAX_TEXT_FILE_BYTES = size_t{64} << 20;

enum class TextFileStatus { Read, Missing, Refused };

// Reads `path` into `text`. Missing: the file does not exist (`error` says
// so). Refused: it exists but is not a regular file, is larger than `limit`
// bytes or cannot be read; `error` is "path: reason".
TextFileStatus ReadTextFile(const std::string& path, std::string& text, std::string& error,
                            size_t limit = MAX_TEXT_FILE_BYTES);

}  // namespace engine
