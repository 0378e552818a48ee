#include "ui/PauseControl.h"

#include "engine/scene/Reflect.h"
#include "level/GameManager.h"
#include "ui/UIPage.h"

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

ENGINE_REGISTER_COMPONENT(PauseControl) {
    type.Field("pausePage", &PauseControl::pausePage).Method("Pause", &PauseControl::Pause).Method("Resume", &PauseControl::Resume);
}
