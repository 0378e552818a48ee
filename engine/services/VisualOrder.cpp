// ToVisualOrder (declared in Localization.h): fribidi does the Unicode
// bidirectional algorithm, Arabic joining and shaping, and bracket mirroring.
#include <fribidi.h>

#include <vector>

#include "engine/core/Utf8.h"
#include "engine/services/Localization.h"

namespace engine {

static std::string LineToVisual(std::string_view line, bool rightToLeft) {
    if (line.empty()) return {};
    // Decoded here rather than by fribidi, whose decoder reads past the end of
    // a line that stops inside a multi-byte sequence.
    const std::u32string decoded = DecodeUtf8(line);
    const std::vector<FriBidiChar> logical(decoded.begin(), decoded.end());
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) == 0)
        return std::string(line);

    // Arabic ligatures leave a filler where their second letter was; the renderer
    // would draw it as a missing glyph.
    std::vector<FriBidiChar> kept;
    kept.reserve(visual.size());
    for (FriBidiChar c : visual)
        if (c != FRIBIDI_CHAR_FILL) kept.push_back(c);

    std::string utf8;
    utf8.reserve(kept.size() * 2);
    for (FriBidiChar c : kept) AppendUtf8(utf8, c);
    return utf8;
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
