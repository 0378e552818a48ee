/*
 * Measures a label's text and, with autoSize on, keeps the rectangle's width equal to that
 * measure. OnEnable fits the label once; after that Update compares the text and size with the
 * ones last fitted and calls RebuildLayout only when they differ, so an unchanged label is not
 * measured again each frame.
 */
#include "engine/ui/UIText.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIRect.h"

namespace engine {

const Font& UIText::GetFont() const { return font ? *font : DefaultFont(); }

float UIText::PreferredWidth() const {
    if (fontSize <= 0) return 0;
    return GetFont().TextWidth(text, fontSize);
}

float UIText::PreferredHeight() const {
    if (fontSize <= 0) return 0;
    // Counts only the '\n' characters, so breaks made by wrapping add nothing: "a\nb" is 2 lines,
    // and an empty text still takes the height of 1.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return GetFont().Lines(fontSize).LineHeight() * static_cast<float>(lines);
}

void UIText::RebuildLayout() {
    if (!autoSize) return;
    // Only the width is set here.
    if (UIRect* rect = Rect()) rect->SetWidth(PreferredWidth());
    // These three record what was fitted; without them Update would refit at every call.
    fittedText = text;
    fittedSize = fontSize;
    fitted = true;
}

void UIText::OnEnable() { RebuildLayout(); }

void UIText::Update() {
    // The string comparison comes last, so it runs only when the flag and the size have not
    // already decided the matter.
    if (autoSize && (!fitted || fittedSize != fontSize || fittedText != text)) RebuildLayout();
}

ENGINE_REGISTER_ENUM(TextAlign, {{"TopLeft", TextAlign::TopLeft},
                                 {"Top", TextAlign::Top},
                                 {"TopRight", TextAlign::TopRight},
                                 {"Left", TextAlign::Left},
                                 {"Center", TextAlign::Center},
                                 {"Right", TextAlign::Right},
                                 {"BottomLeft", TextAlign::BottomLeft},
                                 {"Bottom", TextAlign::Bottom},
                                 {"BottomRight", TextAlign::BottomRight}});

ENGINE_REGISTER_COMPONENT(UIText) {
    type.Field("text", &UIText::text)
        .Field("fontSize", &UIText::fontSize)
        .Field("color", &UIText::color)
        .Field("alignment", &UIText::alignment)
        .Field("autoSize", &UIText::autoSize)
        .Field("wrap", &UIText::wrap)
        .Field("maxLines", &UIText::maxLines)
        .Field("shrinkToFit", &UIText::shrinkToFit)
        .Field("minFontSize", &UIText::minFontSize)
        .Field("raycastTarget", &UIText::raycastTarget)
        .Method("SetText", &UIText::SetText);
}

}  // namespace engine
