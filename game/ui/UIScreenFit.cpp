/*
 * Watches the phone keyboard and the screen's shape each frame and adapts the layout to them.
 * `keysHidden` and `sideways` hold what was last applied, so ShowKeys and TurnSideways run only on
 * a change. The canvas and the pause control are looked up on this component's own object, so it
 * belongs on the same object as they do.
 */
#include "ui/UIScreenFit.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"
#include "ui/PauseControl.h"
#include "ui/UIGame.h"
#include "ui/UIPage.h"

void UIScreenFit::Start() {
    if (const engine::Canvas* canvas = GameObject().GetComponent<engine::Canvas>()) {
        // Kept before the first Update, because ShowKeys overwrites the canvas height and needs
        // the authored one to put it back.
        fullReferenceHeight = canvas->referenceResolution.y;
    }
    Update();
}

void UIScreenFit::Update() {
    const engine::TouchKeyboardService& keyboards = engine::TouchKeyboards();
    // A keyboard that can cover the screen is not enough; an input must also have the focus.
    const bool covered = keyboards.CoversScreen() && keyboards.Focused() != nullptr;
    if (covered != keysHidden) ShowKeys(!covered);

    const engine::UIInput& input = engine::UIInputOf(GetWorld());
    const engine::Vec2 css = input.ScreenCssSize();
    // The height limit spares larger handhelds: with a limit of 500, a screen of 800 by 400 counts
    // as sideways and one of 1024 by 768 does not.
    const bool turned = input.Handheld() && css.x > css.y && css.y < sidewaysMinHeight;
    if (turned != sideways) TurnSideways(turned);
}

void UIScreenFit::ShowKeys(bool shown) {
    keysHidden = !shown;
    if (engine::SceneObject* keys = onScreenKeys.Get()) {
        engine::AlphaGroup* group = keys->GetComponent<engine::AlphaGroup>();
        if (!group) group = keys->AddComponent<engine::AlphaGroup>();
        group->alpha = shown ? 1.0f : 0.0f;
        // Alpha alone would leave unseen keys that still take touches, so input is switched along
        // with it; the object itself stays active.
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
    // A stored height of 0 means Start found no canvas height, and the reference resolution is
    // then left alone.
    if (engine::Canvas* canvas = GameObject().GetComponent<engine::Canvas>(); canvas && fullReferenceHeight > 0) {
        canvas->referenceResolution.y = shown ? fullReferenceHeight : coveredReferenceHeight;
    }
    engine::Log(shown ? "screen: on-screen keys back" : "screen: phone keyboard up, on-screen keys hidden");
}

void UIScreenFit::TurnSideways(bool on) {
    sideways = on;
    engine::Log(on ? "screen: sideways, turn page in" : "screen: upright, turn page out");
    UIPage* page = turnPage.Get();
    if (!on) {
        // Turning upright only takes the turn page out; a race paused below is not resumed here.
        if (page) page->Out();
        return;
    }
    if (page) page->In();
    // A race under way waits on the pause page behind the turn page.
    const UIGame* pages = UIGame::instance.Get();
    const UIPage* game = pages ? pages->pageGame.Get() : nullptr;
    PauseControl* pause = GameObject().GetComponent<PauseControl>();
    // Pauses only while the game page is in, and leaves a game that is already paused as it is.
    if (game && game->State() && pause && !pause->Paused()) pause->Pause();
}

ENGINE_REGISTER_COMPONENT(UIScreenFit) {
    type.Field("onScreenKeys", &UIScreenFit::onScreenKeys)
        .Field("turnPage", &UIScreenFit::turnPage)
        .Field("coveredReferenceHeight", &UIScreenFit::coveredReferenceHeight)
        .Field("sidewaysMinHeight", &UIScreenFit::sidewaysMinHeight);
}
