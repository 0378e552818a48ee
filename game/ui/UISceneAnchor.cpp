/*
 * Projects the target's position onto the canvas each frame and moves this object's rectangle
 * there.
 */
#include "ui/UISceneAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "ui/UIGame.h"

void UISceneAnchor::Update() {
    if (target) UpdatePos();
}

void UISceneAnchor::UpdatePos() {
    const engine::SceneObject* anchor = target.Get();
    const UIGame* game = UIGame::instance.Get();
    // With no target or no game UI, the rectangle keeps its last position.
    if (!anchor || !game) return;
    uiPos = game->WorldToCanvas(anchor->transform.Position() + sceneOffset) + uiOffset;
    // Looked up on first use, and again if the reference has gone empty, so UpdatePos can be
    // called before the first Update.
    if (!rect) rect = GameObject().GetComponent<engine::UIRect>();
    if (engine::UIRect* own = rect.Get()) own->anchoredPosition = uiPos;
}

ENGINE_REGISTER_COMPONENT(UISceneAnchor) {
    type.Field("target", &UISceneAnchor::target)
        .Field("sceneOffset", &UISceneAnchor::sceneOffset)
        .Field("uiOffset", &UISceneAnchor::uiOffset)
        .Method("UpdatePos", &UISceneAnchor::UpdatePos);
}
