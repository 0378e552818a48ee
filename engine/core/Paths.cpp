/*
 * Works out the asset folder from one replaceable string and the data and settings folders from
 * environment variables, which are read again on each call and count as unset when empty.
 */
#include "engine/core/Paths.h"

#include <cstdlib>

namespace engine {

static std::string& AssetDirStorage() {
    // Built at first use, so it is ready even when another static initialiser asks for it.
    static std::string dir = PLANKQUIZ_ASSET_DIR;
    return dir;
}

const std::string& AssetDir() { return AssetDirStorage(); }

void SetAssetDir(std::string dir) { AssetDirStorage() = std::move(dir); }

std::string DataDir() {
    if (const char* own = std::getenv("PLANKQUIZ_DATA_DIR"); own && *own) return own;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/plankquiz";
    const char* home = std::getenv("HOME");
    // Without HOME the result is relative to the working directory: ./.local/share/plankquiz.
    return std::string(home && *home ? home : ".") + "/.local/share/plankquiz";
}

std::string ConfigDir() {
    if (const char* own = std::getenv("PLANKQUIZ_CONFIG_DIR"); own && *own) return own;
    if (const char* data = std::getenv("PLANKQUIZ_DATA_DIR"); data && *data) return data;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return std::string(xdg) + "/plankquiz";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/plankquiz";
}

}  // namespace engine
