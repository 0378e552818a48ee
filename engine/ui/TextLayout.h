#pragma once
// A label's text broken into lines and placed in its rectangle, exactly as
// the renderer draws it, so that tests can see where every line lies.
//
// Lines break at '\n'; a wrapping label also breaks between words so that
// each line fits the rectangle's width (a single word wider than that keeps
// its own line). A label that shrinks to fit steps its size down until its
// lines fit the rectangle (and maxLines), or it reaches minFontSize.
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class UIText;

struct TextLine {
    std::u32string text;
    // Where the line starts and its width, in the rectangle's units.
    float left = 0;
    float width = 0;
    // The line's baseline, y up.
    float baseline = 0;
};

struct TextLayout {
    // The size the lines are set at: the label's own, or smaller when it shrank to fit.
    float fontSize = 0;
    LineMetrics metrics;
    std::vector<TextLine> lines;
};

// Lays out `label`'s text in `rect` (the label's rectangle in its own units) with `font`.
TextLayout LayOutText(const UIText& label, const Font& font, const RectF& rect);

}  // namespace engine
