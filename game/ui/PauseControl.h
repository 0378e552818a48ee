#pragma once
// The game page's pause: stops the game's time (as hiding the game does) and
// shows the pause page; resuming restarts time and sends the page out. A
// paused game stays paused when the window or the tab comes back: only the
// player resumes it.
#include "engine/core/Component.h"

class UIPage;

class PauseControl : public engine::Component {
public:
    static engine::Ref<PauseControl> instance;

    engine::Ref<UIPage> pausePage;

    void Awake() override;
    void OnDestroy() override;

    void Pause();
    void Resume();
    bool Paused() const { return paused; }
    // The player has paused the level now running.
    static bool HoldsTime();

private:
    bool paused = false;
};
