/*
 * Holds the player's pause as a flag next to the game's stopped time and the pause page. Pause and
 * Resume change all three together, and HoldsTime lets other code ask about the flag without
 * having a reference to the control.
 */
#include "ui/PauseControl.h"

#include "engine/core/Time.h"
#include "engine/scene/Reflect.h"
#include "level/GameManager.h"
#include "ui/UIPage.h"

engine::Ref<PauseControl> PauseControl::instance;

void PauseControl::Awake() { instance = this; }

// Leaving a paused level (restart, home) must not carry its stopped time into the next one.
void PauseControl::OnDestroy() {
    if (paused) engine::GetTime().timeScale = 1;
    // Another control may have taken over the instance in its own Awake, so only this one's entry
    // is cleared.
    if (instance == this) instance.Reset();
}

void PauseControl::Pause() {
    paused = true;
    GameManager::OnHideGame(false);
    if (UIPage* page = pausePage.Get()) page->In();
}

void PauseControl::Resume() {
    paused = false;
    GameManager::OnHideGame(true);
    if (UIPage* page = pausePage.Get()) page->Out();
}

bool PauseControl::HoldsTime() {
    // With no control in the scene, nothing counts as paused.
    const PauseControl* control = instance.Get();
    return control && control->paused;
}

ENGINE_REGISTER_COMPONENT(PauseControl) {
    type.Field("pausePage", &PauseControl::pausePage).Method("Pause", &PauseControl::Pause).Method("Resume", &PauseControl::Resume);
}
