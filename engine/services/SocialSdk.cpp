/*
 * Keeps the SDK's whole state in one static object, so every call in the process shares it. Init
 * records the outcome and the hide callback, and NotifyGameShown later passes visibility changes
 * to that callback; before an Init has supplied one, they are dropped.
 */
#include "engine/services/SocialSdk.h"

namespace engine {

namespace {

struct State {
    bool initialized = false;
    bool failInit = false;
    int activations = 0;
    SocialSdk::HideCallback onHide;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

bool SocialSdk::IsInitialized() { return GetState().initialized; }

void SocialSdk::Init(InitComplete onComplete, HideCallback onHide) {
    State& state = GetState();
    // A failed initialisation still stores the hide callback and still completes, so callers must
    // ask IsInitialized for the outcome.
    state.initialized = !state.failInit;
    state.onHide = std::move(onHide);
    if (onComplete) onComplete();
}

void SocialSdk::ActivateApp() { ++GetState().activations; }

int SocialSdk::ActivationCount() { return GetState().activations; }

void SocialSdk::NotifyGameShown(bool isGameShown) {
    // Copied first: the callback may initialise the SDK again.
    const HideCallback callback = GetState().onHide;
    if (callback) callback(isGameShown);
}

void SocialSdk::SetFailInit(bool fail) { GetState().failInit = fail; }

// Also drops the hide callback and the forced failure.
void SocialSdk::Reset() { GetState() = State{}; }

}  // namespace engine
