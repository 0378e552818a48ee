/*
 * Decodes, encodes, measures and cuts UTF-8 text by character instead of by byte. DecodeUtf8At
 * holds the one rule for what is well formed, and the counting, slicing and checking functions
 * step through the text by the byte count it returns. A malformed byte counts as one character of
 * its own, so lengths, indexes and prefixes agree with each other on bad text too. Finding a
 * character by index takes a walk from the start.
 */
#include "engine/core/Utf8.h"

namespace engine {

namespace {

// The length of 1 matters: a loop still advances on bad input and tries again at the very next
// byte.
constexpr Utf8Char BAD_BYTE{REPLACEMENT_CHARACTER, 1, false};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The byte offset of character `index`, or the text's size when past the end.
size_t OffsetOf(std::string_view text, int index) {
    size_t offset = 0;
    for (int seen = 0; seen < index && offset < text.size(); ++seen) offset += DecodeUtf8At(text, offset).bytes;
    return offset;
}

}  // namespace

// `offset` must be less than the text's size, since the lead byte is read unchecked.
Utf8Char DecodeUtf8At(std::string_view text, size_t offset) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[offset + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // The lead byte's high bits give the length and its low bits start the value. For C3 A9, C3
    // leaves 3, and 3 << 6 joined with 0x29 gives 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return BAD_BYTE;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    if (length > text.size() - offset) return BAD_BYTE;
    for (size_t k = 1; k < length; ++k) {
        if (!IsContinuation(byte(k))) return BAD_BYTE;
        codePoint = (codePoint << 6) | (byte(k) & 0x3F);
    }
    // Refuses values spelt with more bytes than needed (C0 80 decodes to 0, below 0x80), values
    // past the Unicode range, and UTF-16 surrogates.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return BAD_BYTE;
    return {codePoint, length, true};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        out.push_back(c.codePoint);
        i += c.bytes;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // Keeps the output well formed, as surrogates and values past 0x10FFFF have no valid encoding.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = REPLACEMENT_CHARACTER;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // The top bits go in the lead byte and six bits in each one after: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

int Utf8Length(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++count) i += DecodeUtf8At(text, i).bytes;
    return count;
}

std::string Utf8Prefix(std::string_view text, int count) {
    // A count beyond the end gives the whole text, as OffsetOf stops at its size.
    return std::string(text.substr(0, count <= 0 ? 0 : OffsetOf(text, count)));
}

std::string Utf8DropLast(std::string_view text) {
    if (text.empty()) return {};
    // The last character starts at most four bytes back; decoding from there
    // forwards keeps the one rule for malformed bytes.
    size_t start = text.size() - 1;
    for (size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const size_t at = text.size() - back;
        const Utf8Char c = DecodeUtf8At(text, at);
        // It must also end exactly at the end of the text. For a final C3 A9, A9 alone is invalid,
        // but one byte further back the pair fits and both go.
        if (c.valid && at + c.bytes == text.size()) start = at;
    }
    return std::string(text.substr(0, start));
}

std::string Utf8At(std::string_view text, int index) {
    if (index < 0) return {};
    const size_t start = OffsetOf(text, index);
    if (start >= text.size()) return {};
    return std::string(text.substr(start, DecodeUtf8At(text, start).bytes));
}

size_t FindInvalidUtf8(std::string_view text, size_t from) {
    // `from` should sit on a character boundary; in the middle of a character, its continuation
    // byte would be reported as invalid.
    for (size_t i = from; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        if (!c.valid) return i;
        i += c.bytes;
    }
    return std::string_view::npos;
}

std::string ValidUtf8(std::string_view text) {
    // Well-formed text is copied as it is, without being rebuilt.
    if (FindInvalidUtf8(text) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = DecodeUtf8At(text, i);
        if (c.valid) {
            out.append(text.substr(i, c.bytes));
        } else {
            // One replacement per bad byte: E2 82 41 becomes two replacements and then "A".
            AppendUtf8(out, REPLACEMENT_CHARACTER);
        }
        i += c.bytes;
    }
    return out;
}

}  // namespace engine
