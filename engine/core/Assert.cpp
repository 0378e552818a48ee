#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// The path from the source tree's engine/ folder on, the same on every
// machine and through the build tree's include link.
static std::string_view SourcePath(std::string_view file) {
    const size_t at = file.rfind("engine/");
    return at == std::string_view::npos ? file : file.substr(at);
}

bool AssertFailed(const char* condition, const char* message, const char* file, int line, bool abortAfter) {
    const std::string text = std::string("assertion failed: ") + message + " (" + condition + ", " +
                             std::string(SourcePath(file)) + ":" + std::to_string(line) + ")";
    Log(text);
    if (abortAfter) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", text.c_str());
        std::abort();
    }
    return false;
}

}  // namespace engine
