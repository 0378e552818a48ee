#pragma once
// A stand-in for the social network's SDK: initialisation with a completion
// callback and a hide callback, the initialised query and app activations.
// The platform reports the game window hidden or shown through
// NotifyGameShown, which reaches the hide callback.
#include <functional>

namespace engine {

class SocialSdk {
public:
    using InitComplete = std::function<void()>;
    // Called with true when the game is shown again, false when it is hidden.
    using HideCallback = std::function<void(bool isGameShown)>;

    static bool IsInitialized();
    // Initialises and calls `onComplete` at once (the stand-in needs no network).
    static void Init(InitComplete onComplete, HideCallback onHide);
    static void ActivateApp();
    static int ActivationCount();

    // --- Platform side ---
    static void NotifyGameShown(bool isGameShown);

    // --- Tests ---
    // Makes the next initialisations fail (IsInitialized stays false).
    static void SetFailInit(bool fail);
    static void Reset();
};

}  // namespace engine
