/*
 * Characters are found by skipping continuation bytes (10xxxxxx), with no decoding or validity
 * check; the cuts by index go through OffsetOf.
 */
#include "util/Utf8.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of character `index`, or the text's size when past the end.
size_t OffsetOf(const std::string& text, int index) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The && keeps seen from counting continuation bytes: in the bytes C3 A9 61, index 1 gives
        // offset 2.
        if (!IsContinuation(text[i]) && seen++ == index) return i;
    }
    return text.size();
}

}  // namespace

int Utf8Length(const std::string& text) {
    int count = 0;
    for (char c : text) count += !IsContinuation(c);
    return count;
}

std::string Utf8DropLast(const std::string& text) {
    if (text.empty()) return text;
    size_t cut = text.size() - 1;
    while (cut > 0 && IsContinuation(text[cut])) --cut;
    return text.substr(0, cut);
}

std::string Utf8At(const std::string& text, int index) {
    if (index < 0) return "";
    const size_t start = OffsetOf(text, index);
    if (start >= text.size()) return "";
    // For the last character the second OffsetOf gives the text's size, so the cut runs to the
    // end.
    return text.substr(start, OffsetOf(text, index + 1) - start);
}

std::string Utf8Prefix(const std::string& text, int count) { return text.substr(0, OffsetOf(text, count < 0 ? 0 : count)); }
