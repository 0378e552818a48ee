#pragma once
// Keys of a physical keyboard: held, went down in this frame, went up in this
// frame. The platform reports presses and releases between frames; they
// become this frame's downs and ups at the frame's input step.
#include <bitset>

#include "engine/core/World.h"

namespace engine {

enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, F11,
    Count
};

// "A", "Space", "Return"...; KeyFromName returns Key::None for an unknown name.
const char* KeyName(Key key);
Key KeyFromName(const char* name);

class KeyInput : public FrameSystem {
public:
    // --- What the platform reports ---
    void Press(Key key);
    void Release(Key key);

    // --- What the game asks ---
    bool GetKey(Key key) const { return held.test(Index(key)); }
    bool GetKeyDown(Key key) const { return down.test(Index(key)); }
    bool GetKeyUp(Key key) const { return up.test(Index(key)); }

    void Tick(FramePhase phase, float dt) override;

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    using Bits = std::bitset<static_cast<size_t>(Key::Count)>;
    Bits held, down, up, pendingDown, pendingUp;
};

// The key input of `world` (of the current world when omitted), made on first use.
KeyInput& Keys(World* world = nullptr);

}  // namespace engine
