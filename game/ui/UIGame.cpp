/*
 * Keeps one shared instance through which other code reaches the pages, brings the menu in at the
 * start and maps scene points onto the canvas. Awake publishes the instance and OnDestroy
 * withdraws it, so users must test the reference. The member WorldToCanvas gathers camera and
 * size, then hands them to the static one, which does the arithmetic.
 */
#include "ui/UIGame.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/UIRect.h"
#include "engine/camera/CameraSnapshot.h"
#include "level/GameManager.h"
#include "ui/UIHudArea.h"
#include "ui/UIPage.h"
#include "ui/UIPopTip.h"

engine::Ref<UIGame> UIGame::instance;

void UIGame::Awake() { instance = this; }

// A restarted level goes straight into play, so its menu stays away.
void UIGame::Start() {
    UIPage* menu = pageMenu.Get();
    if (!menu) return;
    const GameManager* game = GameManager::instance.Get();
    // Without a GameManager the menu comes in as usual.
    if (game && game->StartsAtOnce()) {
        menu->GameObject().SetActive(false);
    } else {
        menu->In();
    }
}

bool UIGame::GameCovered() const {
    // The game page is left out on purpose. A new page that should count as covering the game has
    // to be added to this list.
    for (const engine::Ref<UIPage>* page : {&pageMenu, &pageOptions, &pageLevels, &pageShop, &pagePause, &pageFailed,
                                            &pageSucceeded, &pageAdFailed, &pageNoQuestions, &pageFinal}) {
        const UIPage* p = page->Get();
        // Asks whether the object is active, not for the page's State(), so a page covers the game
        // for as long as its object stays active in the hierarchy.
        if (p && p->GameObject().ActiveInHierarchy()) return true;
    }
    return false;
}

engine::Vec2 UIGame::WorldToCanvas(const engine::Vec3& position) const {
    const engine::Camera* main = engine::Camera::Main();
    const engine::UIRect* own = GameObject().GetComponent<engine::UIRect>();
    // The origin is the canvas centre, so without a camera or rectangle a widget lands in the
    // middle.
    if (!main || !own) return {0, 0};
    return WorldToCanvas(engine::CameraSnapshot(*main), own->Size(), position);
}

engine::Vec2 UIGame::CanvasSize() const {
    const engine::UIRect* own = GameObject().GetComponent<engine::UIRect>();
    return own ? own->Size() : engine::Vec2(0, 0);
}

engine::Vec2 UIGame::WorldToCanvas(const engine::CameraSnapshot& camera, const engine::Vec2& canvasSize, const engine::Vec3& position) {
    const engine::Vec3 viewport = camera.WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1, and taking off half the size moves the origin to the
    // centre. On a 1000 x 2000 canvas, viewport (0.75, 0.5) gives (250, 0).
    return {viewport.x * canvasSize.x - canvasSize.x * 0.5f, viewport.y * canvasSize.y - canvasSize.y * 0.5f};
}

void UIGame::OnDestroy() {
    // If another UIGame has taken the reference in its own Awake, destroying this one must not
    // clear it.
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
        .Field("pageNoQuestions", &UIGame::pageNoQuestions)
        .Field("pageFinal", &UIGame::pageFinal)
        .Field("popTipNotification", &UIGame::popTipNotification)
        .Field("popTipGeneral", &UIGame::popTipGeneral)
        .Field("areaHud", &UIGame::areaHud)
        .Field("adapterOffesetCommon", &UIGame::adapterOffesetCommon)
        .Field("adapterOffesetNotch", &UIGame::adapterOffesetNotch);
}
