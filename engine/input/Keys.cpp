/*
 * Turns key reports that arrive between frames into held, down and up bits for one frame, and maps
 * keys to names and back. Press and Release only mark pending bits. Tick folds them into the
 * visible state at the input phase, so answers stay the same until its next run there.
 */
#include "engine/input/Keys.h"

#include <cstring>

namespace engine {

namespace {

// Indexed by enum value, so the order must match Key; the assert below checks only the count.
constexpr const char* KEY_NAMES[] = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8",
    "Alpha9", "Space", "Return", "Escape", "Backspace", "Tab", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "F11"};
static_assert(sizeof(KEY_NAMES) / sizeof(KEY_NAMES[0]) == static_cast<size_t>(Key::Count), "a name for every key");

}  // namespace

const char* KeyName(Key key) { return KEY_NAMES[static_cast<size_t>(key)]; }

Key KeyFromName(const char* name) {
    for (size_t i = 1; i < static_cast<size_t>(Key::Count); ++i) {
        if (std::strcmp(KEY_NAMES[i], name) == 0) return static_cast<Key>(i);
    }
    return Key::None;
}

void KeyInput::Press(Key key) {
    // Count lies one past the last bit, where bitset::set throws.
    if (key == Key::None || key == Key::Count) return;
    pendingDown.set(Index(key));
}

void KeyInput::Release(Key key) {
    if (key == Key::None || key == Key::Count) return;
    pendingUp.set(Index(key));
}

void KeyInput::Tick(FramePhase phase, float) {
    if (phase != FramePhase::Input) return;
    // A press and a release between two frames still count as a down and an up.
    down = pendingDown & ~held;
    up = pendingUp & (held | pendingDown);
    // Must come after down and up, which compare against the previous held bits. A tap from held 0
    // ends at held 0.
    held = (held | pendingDown) & ~pendingUp;
    pendingDown.reset();
    pendingUp.reset();
}

KeyInput& Keys(World* world) {
    World& w = world ? *world : *World::Current();
    if (KeyInput* keys = w.FindSystem<KeyInput>()) return *keys;
    return w.Own(std::make_unique<KeyInput>(), {FramePhase::Input});
}

}  // namespace engine
