/*
 * Turns a label's text into placed lines in three stages: break it at the label's own size, shrink
 * while Fits refuses the result, then give each line its left edge and baseline. Lines are broken
 * afresh at every size tried, because narrower glyphs let more words share a line. Widths and line
 * heights come from the same Font throughout, so what Fits accepts is what gets placed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/UIText.h"
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// Each shrinking step keeps this share of the size: fine enough that a
// prompt loses no more than it must.
constexpr float SHRINK_STEP = 0.94f;

// 0 sets a line against the left edge, 1 against the right; the remaining alignments are centred.
float HorizontalFactor(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft: case TextAlign::Left: case TextAlign::BottomLeft: return 0;
        case TextAlign::TopRight: case TextAlign::Right: case TextAlign::BottomRight: return 1;
        default: return 0.5f;
    }
}

// 1 puts the text block at the top, 0 at the bottom.
float VerticalFactor(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft: case TextAlign::Top: case TextAlign::TopRight: return 1;
        case TextAlign::BottomLeft: case TextAlign::Bottom: case TextAlign::BottomRight: return 0;
        default: return 0.5f;
    }
}

// Greedy word wrap of one paragraph (no '\n') into `out`.
void WrapParagraph(std::u32string_view paragraph, const Font& font, float size, float maxWidth,
                   std::vector<std::u32string>& out) {
    std::u32string line;
    size_t start = 0;
    // start may equal the size, for an empty paragraph or after a trailing space; that pass finds
    // an empty word and ends the loop.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(U' ', start);
        if (end == std::u32string_view::npos) end = paragraph.size();
        const std::u32string_view word = paragraph.substr(start, end - start);
        // Neighbouring spaces yield empty words, which are dropped, so a run of spaces shrinks to
        // one and leading or trailing spaces vanish when wrapping.
        if (!word.empty()) {
            std::u32string candidate = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
            // The candidate is measured whole, so the space and the kerning across it count. The
            // first word of a line is accepted at any width, as breaking before it would only
            // leave an empty line.
            if (!line.empty() && font.LineWidth(candidate, size) > maxWidth) {
                out.push_back(line);
                line = std::u32string(word);
            } else {
                line = std::move(candidate);
            }
        }
        start = end + 1;
    }
    // Pushed even when empty, so a blank paragraph keeps its height.
    out.push_back(line);
}

std::vector<std::u32string> BreakLines(const std::u32string& text, const Font& font, float size, bool wrap, float maxWidth) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        const std::u32string_view paragraph(text.data() + start, end - start);
        if (wrap) WrapParagraph(paragraph, font, size, maxWidth, lines);
        else lines.emplace_back(paragraph);
        // Tested after the push: empty text gives one empty line, and text ending in '\n' gets an
        // empty last line.
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

bool Fits(const std::vector<std::u32string>& lines, const Font& font, float size, const UIText& label, const RectF& rect) {
    // A maxLines of 0 or less sets no limit.
    if (label.maxLines > 0 && static_cast<int>(lines.size()) > label.maxLines) return false;
    if (font.Lines(size).LineHeight() * static_cast<float>(lines.size()) > rect.size.y) return false;
    // Needed for wrapped text too, since a single word can be wider than the rectangle.
    return std::all_of(lines.begin(), lines.end(), [&](const std::u32string& l) { return font.LineWidth(l, size) <= rect.size.x; });
}

}  // namespace

TextLayout LayOutText(const UIText& label, const Font& font, const RectF& rect) {
    TextLayout layout;
    if (label.fontSize <= 0) return layout;
    const std::u32string text = DecodeUtf8(label.text);
    float size = label.fontSize;
    std::vector<std::u32string> lines = BreakLines(text, font, size, label.wrap, rect.size.x);
    if (label.shrinkToFit) {
        // A minFontSize above the label's own size must not enlarge it; the loop then has no step
        // to take.
        const float smallest = std::min(label.minFontSize, label.fontSize);
        while (size > smallest && !Fits(lines, font, size, label, rect)) {
            // From 40 with a minimum of 36 the sizes are 40, 37.6 and 36: the last step lands
            // exactly on the minimum, which ends the loop whether or not the text fits.
            size = std::max(smallest, size * SHRINK_STEP);
            lines = BreakLines(text, font, size, label.wrap, rect.size.x);
        }
    }
    layout.fontSize = size;
    layout.metrics = font.Lines(size);
    const float lineHeight = layout.metrics.LineHeight();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // In a rectangle from 0 to 100, a block 40 high has its top at 100, 70 or 40 for top, middle
    // or bottom. A block 140 high aligned to the top still starts at 100 and runs out below.
    const float blockTop = rect.min.y + blockHeight + (rect.size.y - blockHeight) * VerticalFactor(label.alignment);
    const float h = HorizontalFactor(label.alignment);
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        line.width = font.LineWidth(lines[i], size);
        line.left = rect.min.x + (rect.size.x - line.width) * h;
        // y points up, so the baseline lies one ascent under the line's top and each further line
        // sits lower.
        line.baseline = blockTop - layout.metrics.ascent - lineHeight * static_cast<float>(i);
        line.text = std::move(lines[i]);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace engine
