/*
 * Replaces a file by writing a temporary beside it and renaming that over the target, and moves
 * bad files aside under numbered names. A write goes through folder creation, temporary file,
 * flush to disk, close, rename and then the hook; a failure before the rename leaves the target
 * untouched. The hook is a single slot shared by the whole process.
 */
#include "engine/core/StoredFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <unistd.h>

namespace engine {

namespace {

StoredFileHook& Hook() {
    static StoredFileHook hook;
    return hook;
}

}  // namespace

StoredFileHook SetStoredFileHook(StoredFileHook hook) {
    StoredFileHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool WriteStoredFile(const std::string& path, const std::string& text, std::string& error) {
    // A name of its own for every write: two instances saving at once must not
    // rename each other's half-written file.
    std::string temp = path + ".tmp.XXXXXX";
    bool made = false;
    auto fail = [&](const std::string& what) {
        error = "cannot write " + path + ": " + what;
        // Until mkstemp succeeds, temp is a bare pattern and there is nothing to delete.
        if (made) std::remove(temp.c_str());
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) return fail(ec.message());
    const int fd = mkstemp(temp.data());
    if (fd < 0) return fail(std::strerror(errno));
    made = true;
    std::FILE* out = fdopen(fd, "wb");
    if (!out) {
        // close may overwrite errno, so the cause is saved first.
        const int cause = errno;
        close(fd);
        return fail(std::strerror(cause));
    }
    // fflush hands the stdio buffer to the kernel and fsync then pushes it to disk; in the other
    // order fsync would miss buffered bytes.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                         fsync(fileno(out)) == 0;
    const int savedErrno = errno;
    // fclose is tested first so that the stream is closed even after a failed write, whose own
    // error is then the one reported.
    if (std::fclose(out) != 0 || !written) return fail(std::strerror(written ? errno : savedErrno));
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(std::strerror(errno));
    if (Hook()) Hook()(path);
    return true;
}

std::string SetAsideFile(const std::string& path, std::string& error) {
    // The first copy is path.corrupt, later ones path.corrupt.2, .3, ... so
    // that a second bad file never hides the first.
    for (int n = 1; n <= MAX_SET_ASIDE_COPIES; ++n) {
        const std::string kept = path + ".corrupt" + (n == 1 ? "" : "." + std::to_string(n));
        std::error_code ec;
        // A name whose existence can't be checked counts as taken.
        if (std::filesystem::exists(kept, ec) || ec) continue;
        std::filesystem::rename(path, kept, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        return kept;
    }
    error = "there are already " + std::to_string(MAX_SET_ASIDE_COPIES) + " copies set aside";
    return {};
}

}  // namespace engine
