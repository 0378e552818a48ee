#include "ui/UIGame.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "level/GameManager.h"
#include "ui/UIHudArea.h"
#include "ui/UIPage.h"
#include "ui/UIPopTip.h"

engine::Ref<UIGame> UIGame::instance;

void UIGame::Awake() { instance = this; }

void UIGame::Start() {
    // A level restarted with TRY AGAIN goes straight to play (GameManager starts it).
    if (GameManager::playOnLoad) return;
    if (UIPage* menu = pageMenu.Get()) menu->In();
}

engine::Vec2 UIGame::WorldToCanvas(const engine::Vec3& position) const {
    const engine::Camera* main = engine::Camera::Main();
    const engine::UIRect* own = GameObject().GetComponent<engine::UIRect>();
    if (!main || !own) return {0, 0};
    const engine::Vec3 viewport = main->WorldToViewportPoint(position);
    const engine::Vec2 size = own->Size();
    return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

void UIGame::OnDestroy() {
    if (instance == this) instance.Reset();
}

ENGINE_REGISTER_COMPONENT(UIGame) {
    type.Field("areaAdapter", &UIGame::areaAdapter)
        .Field("pageMenu", &UIGame::pageMenu)
        .Field("pageOptions", &UIGame::pageOptions)
        .Field("pageLevels", &UIGame::pageLevels)
        .Field("pageShop", &UIGame::pageShop)
        .Field("pageGame", &UIGame::pageGame)
        .Field("pagePause", &UIGame::pagePause)
        .Field("pageFailed", &UIGame::pageFailed)
        .Field("pageSucceeded", &UIGame::pageSucceeded)
        .Field("pageAdFailed", &UIGame::pageAdFailed)
        .Field("pageFinal", &UIGame::pageFinal)
        .Field("popTipNotification", &UIGame::popTipNotification)
        .Field("popTipGeneral", &UIGame::popTipGeneral)
        .Field("areaHud", &UIGame::areaHud)
        .Field("adapterOffesetCommon", &UIGame::adapterOffesetCommon)
        .Field("adapterOffesetNotch", &UIGame::adapterOffesetNotch);
}
