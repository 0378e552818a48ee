#pragma once
// The registry of the full-screen pages, and the conversion of a scene
// position into a canvas position for widgets that follow scene points.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class CameraSnapshot;
class UIRect;
}
class UIHudArea;
class UIPage;
class UIPopTip;

class UIGame : public engine::Component {
public:
    using SimpleButtonDelegate = std::function<void()>;

    static engine::Ref<UIGame> instance;

    engine::Ref<engine::UIRect> areaAdapter;
    engine::Ref<UIPage> pageMenu;
    engine::Ref<UIPage> pageOptions;
    engine::Ref<UIPage> pageLevels;
    engine::Ref<UIPage> pageShop;
    engine::Ref<UIPage> pageGame;
    engine::Ref<UIPage> pagePause;
    engine::Ref<UIPage> pageFailed;
    engine::Ref<UIPage> pageSucceeded;
    engine::Ref<UIPage> pageAdFailed;
    // Comes in once every prompt of the bank has been answered.
    engine::Ref<UIPage> pageNoQuestions;
    // Shown after the twelfth level of a round is won, before the next round.
    engine::Ref<UIPage> pageFinal;
    // The level's announcements ("LEVEL 3 STARTS") and its short messages ("RIGHT!").
    engine::Ref<UIPopTip> popTipNotification;
    engine::Ref<UIPopTip> popTipGeneral;
    engine::Ref<UIHudArea> areaHud;
    engine::Vec2 adapterOffesetCommon{0, 0};
    engine::Vec2 adapterOffesetNotch{0, 0};

    void Awake() override;
    // A scene position as a canvas position relative to this object's centre,
    // ready for the anchored position of a child anchored at the centre.
    engine::Vec2 WorldToCanvas(const engine::Vec3& position) const;
    // The same for many points in one frame: this object's size (CanvasSize,
    // 0 x 0 without a UIRect) and the main camera's map read once.
    engine::Vec2 CanvasSize() const;
    static engine::Vec2 WorldToCanvas(const engine::CameraSnapshot& camera, const engine::Vec2& canvasSize, const engine::Vec3& position);
    void Start() override;
    void OnDestroy() override;
    // A page other than the game page is up (its object active): it covers the game.
    bool GameCovered() const;
};
