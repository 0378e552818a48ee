#pragma once
// A text label on the canvas: UTF-8 text in one font size, colour and
// alignment inside its rectangle, on one line per '\n'; a wrapping label
// also breaks between words, and one that shrinks to fit steps its size down
// until its lines fit (engine/ui/TextLayout.h lays them out).
//
// With autoSize on, the label is as wide as its text (a horizontal size
// fitter): the width follows a changed text at the label's next Update, or at
// once through RebuildLayout() / RebuildLayoutImmediate(). The height stays
// as the layout sets it.
#include <memory>
#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class Font;

// Where the text block sits in the label's rectangle.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIText : public UIGraphic, public ILayoutController {
public:
    UIText() { color = Color::Black(); }

    std::string text;
    // Canvas units per em.
    float fontSize = 36;
    TextAlign alignment = TextAlign::Center;
    // The rectangle's width follows the text's preferred width.
    bool autoSize = false;
    // Breaks lines between words to fit the rectangle's width.
    bool wrap = false;
    // Lines the text may take before it shrinks (with shrinkToFit); 0 = as many as fit.
    int maxLines = 0;
    // Steps the size down until the lines fit the rectangle and maxLines.
    bool shrinkToFit = false;
    // Canvas units per em below which a shrinking label does not go.
    float minFontSize = 20;
    // The font to measure and draw with; null uses DefaultFont(). Not scene data.
    std::shared_ptr<const Font> font;

    // Sets the text (bindable from events; the width follows as described above).
    void SetText(std::string value) { text = std::move(value); }
    const Font& GetFont() const;
    // Width of the widest line at fontSize, in canvas units.
    float PreferredWidth() const;
    // Height of all lines at fontSize.
    float PreferredHeight() const;
    // Sizes the rectangle to the text now, when autoSize is on.
    void RebuildLayout() override;

    void OnEnable() override;
    void Update() override;

private:
    // What the width was last fitted to.
    std::string fittedText;
    float fittedSize = -1;
    bool fitted = false;
};

}  // namespace engine
