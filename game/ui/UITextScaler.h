#pragma once
// The text size option: every label under this object (pages and panels,
// inactive ones too, and labels made later such as tips) gets its authored
// font size times `scale`, made smaller where that would not fit the label's
// rectangle in width or height, so a larger text never spills out of its
// panel. A label whose text or rectangle changes is fitted again on the next
// frame. At a scale of 1 every label keeps its authored size.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class UIText;
}

class UITextScaler : public engine::Component {
public:
    // Times the authored font size; 1 leaves the labels as authored.
    float scale = 1;

    void SetScale(float value);
    void Update() override;

    // The largest size up to `wanted` at which `label`'s text fits `box` (canvas units).
    static float FitSize(const engine::UIText& label, float wanted, const engine::Vec2& box);

private:
    struct Label {
        engine::Ref<engine::UIText> text;
        float authoredSize = 0;
        std::string fittedText;
        engine::Vec2 fittedBox{-1, -1};
    };

    void Collect();
    void Fit(Label& label) const;

    std::vector<Label> labels;
    // The labels in `labels`, to spot new ones.
    std::unordered_set<const engine::UIText*> known;
    bool collected = false;
};
