#pragma once
// The game page's pause: stops the game's time (as hiding the game does) and
// shows the pause page; resuming restarts time and sends the page out.
#include "engine/core/Component.h"

class UIPage;

class PauseControl : public engine::Component {
public:
    engine::Ref<UIPage> pausePage;

    void Pause();
    void Resume();
    bool Paused() const { return paused; }

private:
    bool paused = false;
};
