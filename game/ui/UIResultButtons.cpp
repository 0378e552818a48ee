/*
 * Shows one of two button groups on each enable, by whether the player placed.
 */
#include "ui/UIResultButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "level/GameManager.h"

void UIResultButtons::OnEnable() {
    const GameManager* game = GameManager::instance.Get();
    // Having no game counts as not placed, so the retry buttons are the ones shown then.
    const bool placed = game && game->PlayerPlaced();
    if (engine::SceneObject* advance = advanceButtons.Get()) advance->SetActive(placed);
    if (engine::SceneObject* retry = retryButtons.Get()) retry->SetActive(!placed);
}

ENGINE_REGISTER_COMPONENT(UIResultButtons) {
    type.Field("advanceButtons", &UIResultButtons::advanceButtons).Field("retryButtons", &UIResultButtons::retryButtons);
}
