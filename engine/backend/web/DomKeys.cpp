/*
 * Translates a browser key code string into an engine key: letters and digits by arithmetic on the
 * enum, the rest by a search through a small table.
 */
#include "engine/backend/web/DomKeys.h"

#include <cstring>

namespace engine {

namespace {

struct NamedKey {
    const char* code;
    Key key;
};

// Several codes may share a key, as both Enter keys do.
constexpr NamedKey NAMED_KEYS[] = {
    {"Space", Key::Space},          {"Enter", Key::Return},          {"NumpadEnter", Key::Return},
    {"Escape", Key::Escape},        {"Backspace", Key::Backspace},   {"Tab", Key::Tab},
    {"ArrowLeft", Key::LeftArrow},  {"ArrowRight", Key::RightArrow}, {"ArrowUp", Key::UpArrow},
    {"ArrowDown", Key::DownArrow},  {"F11", Key::F11},
};

}  // namespace

Key KeyFromDomCode(const char* code) {
    if (!code) return Key::None;
    // "KeyA".."KeyZ" and "Digit0".."Digit9", in the order the engine's enum keeps them.
    if (std::strncmp(code, "Key", 3) == 0 && code[3] >= 'A' && code[3] <= 'Z' && code[4] == '\0') {
        // "KeyC" gives Key::A + 2. The terminator check keeps longer names that merely start this
        // way from matching.
        return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    }
    if (std::strncmp(code, "Digit", 5) == 0 && code[5] >= '0' && code[5] <= '9' && code[6] == '\0') {
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code[5] - '0'));
    }
    for (const NamedKey& named : NAMED_KEYS) {
        if (std::strcmp(code, named.code) == 0) return named.key;
    }
    // Unlisted codes land here, as null does above, so callers must test for Key::None.
    return Key::None;
}

}  // namespace engine
