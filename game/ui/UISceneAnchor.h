#pragma once
// Keeps its UI rectangle over a point of the scene, every frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class UIRect;
}

class UISceneAnchor : public engine::Component {
public:
    // The scene object whose position the anchor follows.
    engine::ObjectRef target;
    engine::Vec3 sceneOffset{0, 0, 0};
    engine::Vec2 uiOffset{0, 0};

    void Update() override;
    // Places the rectangle at once over target + sceneOffset, then uiOffset on the canvas.
    void UpdatePos();
    engine::Vec2 UiPos() const { return uiPos; }

private:
    engine::Vec2 uiPos{0, 0};
    engine::Ref<engine::UIRect> rect;
};
