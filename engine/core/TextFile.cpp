#include "engine/core/TextFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

TextFileStatus ReadTextFile(const std::string& path, std::string& text, std::string& error, size_t limit) {
    auto refuse = [&](const std::string& why) {
        error = path + ": " + why;
        return TextFileStatus::Refused;
    };
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int cause = errno;
        error = path + ": " + std::strerror(cause);
        return cause == ENOENT || cause == ENOTDIR ? TextFileStatus::Missing : TextFileStatus::Refused;
    }
    struct stat info {};
    if (fstat(file.fd, &info) != 0) return refuse(std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder");
    if (!S_ISREG(info.st_mode)) return refuse("it is not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        return refuse("it is larger than " + std::to_string(limit) + " bytes");
    }
    text.clear();
    text.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(file.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return refuse(std::strerror(errno));
        }
        // A file that grows while it is read is still held to the limit.
        if (text.size() + static_cast<size_t>(got) > limit) {
            return refuse("it is larger than " + std::to_string(limit) + " bytes");
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    return TextFileStatus::Read;
}

}  // namespace engine
