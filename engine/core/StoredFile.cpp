#include "engine/core/StoredFile.h"

#include <cerrno>
#include <cstdio>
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
    const std::string temp = path + ".tmp";
    auto fail = [&](const std::string& what) {
        error = "cannot write " + path + ": " + what;
        std::remove(temp.c_str());
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) return fail(ec.message());
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return fail(std::strerror(errno));
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                         fsync(fileno(out)) == 0;
    const int savedErrno = errno;
    if (std::fclose(out) != 0 || !written) return fail(std::strerror(written ? errno : savedErrno));
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(std::strerror(errno));
    if (Hook()) Hook()(path);
    return true;
}

}  // namespace engine
