#include "ui/UITextScaler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace {

// Keeps a fitted text a hair inside its box, clear of rounding in the measure.
constexpr float FIT_MARGIN = 0.995f;

}  // namespace

float UITextScaler::FitSize(const engine::UIText& label, float wanted, const engine::Vec2& box) {
    if (wanted <= 0) return wanted;
    const engine::Font& font = label.GetFont();
    float size = wanted;
    // Widths and heights grow in proportion to the size, so one measure finds the fit.
    const float width = font.TextWidth(label.text, wanted);
    if (!label.autoSize && width > box.x && width > 0) size = std::min(size, wanted * box.x / width * FIT_MARGIN);
    const long lines = 1 + std::count(label.text.begin(), label.text.end(), '\n');
    const float height = font.Lines(wanted).LineHeight() * static_cast<float>(lines);
    if (height > box.y && height > 0) size = std::min(size, wanted * box.y / height * FIT_MARGIN);
    return size;
}

void UITextScaler::SetScale(float value) {
    scale = value;
    Collect();
    for (Label& label : labels) {
        label.fittedBox = {-1, -1};
        Fit(label);
    }
}

void UITextScaler::Update() {
    // At a scale of 1 every label already stands at its authored size (SetScale
    // put it there, and nothing else writes a label's size), so there is nothing
    // to fit; measuring every label's rectangle each frame would cost the UI
    // most of its frame.
    if (!collected || scale == 1) return;
    // Labels made since (tips, pop tips, HUD items) join at their authored size.
    Collect();
    for (Label& label : labels) Fit(label);
}

void UITextScaler::Collect() {
    collected = true;
    labels.erase(std::remove_if(labels.begin(), labels.end(), [](const Label& l) { return !l.text; }), labels.end());
    known.clear();
    for (const Label& label : labels) known.insert(label.text.Get());
    for (engine::UIText* text : GameObject().GetComponentsInChildren<engine::UIText>(true)) {
        if (known.insert(text).second) labels.push_back({engine::Ref<engine::UIText>(text), text->fontSize, {}, {-1, -1}});
    }
}

void UITextScaler::Fit(Label& label) const {
    engine::UIText* text = label.text.Get();
    if (!text) return;
    const engine::UIRect* rect = text->GameObject().GetComponent<engine::UIRect>();
    const engine::Vec2 box = rect ? rect->Size() : engine::Vec2{0, 0};
    if (label.fittedText == text->text && label.fittedBox == box) return;
    label.fittedText = text->text;
    label.fittedBox = box;
    const float wanted = label.authoredSize * scale;
    text->fontSize = scale == 1 || !rect ? wanted : FitSize(*text, wanted, box);
}

ENGINE_REGISTER_COMPONENT(UITextScaler) { type.Field("scale", &UITextScaler::scale); }
