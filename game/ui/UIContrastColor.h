#pragma once
// The high-contrast look of one image or label: with high contrast on, its
// graphic takes `highContrastColor`; off, the colour it had when it was first
// switched. The options switch every one under the canvas at once. A graphic
// whose colour code sets (the red of a wrong verdict) asks HighContrast().
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

class UIContrastColor : public engine::Component {
public:
    engine::Color highContrastColor{1, 1, 1, 1};

    void SetHighContrast(bool value);
    // Whether high contrast was last switched on here.
    bool HighContrast() const { return on; }
    // Every UIContrastColor under `root`, inactive ones too.
    static void ApplyAll(engine::SceneObject& root, bool on);

private:
    engine::Color authoredColor;
    bool captured = false;
    bool on = false;
};
