// ToVisualOrder (declared in Localization.h): fribidi does the Unicode
// bidirectional algorithm, Arabic joining and shaping, and bracket mirroring.
#include <fribidi.h>

#include <vector>

#include "engine/services/Localization.h"

namespace engine {

static std::string LineToVisual(std::string_view line, bool rightToLeft) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.size());
    const FriBidiStrIndex length =
        fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()),
                                   logical.data());
    std::vector<FriBidiChar> visual(length);
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) == 0)
        return std::string(line);

    // Arabic ligatures leave a filler where their second letter was; the renderer
    // would draw it as a missing glyph.
    std::vector<FriBidiChar> kept;
    kept.reserve(visual.size());
    for (FriBidiChar c : visual)
        if (c != FRIBIDI_CHAR_FILL) kept.push_back(c);

    std::vector<char> utf8(kept.size() * 4 + 1);
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, kept.data(), static_cast<FriBidiStrIndex>(kept.size()), utf8.data());
    return std::string(utf8.data(), static_cast<size_t>(bytes));
}

std::string ToVisualOrder(std::string_view text, bool rightToLeft) {
    // The algorithm works on one paragraph at a time; a line break inside one would
    // be moved like any other character, so lines are reordered separately.
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.remove_suffix(1);
        out += LineToVisual(line, rightToLeft);
        if (crlf) out += '\r';
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace engine
