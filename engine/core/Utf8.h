#pragma once
// UTF-8 text, decoded one way everywhere: labels, typed answers, the bank's
// letter counts and the right-to-left reordering. A malformed sequence (a
// stray continuation byte, a truncated or overlong sequence, a surrogate, a
// code point past U+10FFFF) never stops decoding: each byte of it counts as
// one REPLACEMENT_CHARACTER, and decoding goes on with the next byte.
#include <string>
#include <string_view>

namespace engine {

// What each malformed byte reads as.
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// One character at a byte offset: its code point and how many bytes it takes
// (1 for a malformed byte).
struct Utf8Char {
    char32_t codePoint = 0;
    size_t bytes = 0;
    bool valid = true;
};

// The character starting at `offset` (< text.size()).
Utf8Char DecodeUtf8At(std::string_view text, size_t offset);

// Every character of `text` as code points.
std::u32string DecodeUtf8(std::string_view text);

// Appends one code point as UTF-8; a value past U+10FFFF or a surrogate
// appends REPLACEMENT_CHARACTER.
void AppendUtf8(std::string& out, char32_t codePoint);

// The number of characters (what DecodeUtf8 would return).
int Utf8Length(std::string_view text);

// The first `count` characters (all of them when fewer; "" for count <= 0).
std::string Utf8Prefix(std::string_view text, int count);

// The text without its last character ("" stays "").
std::string Utf8DropLast(std::string_view text);

// Character `index` (0-based) as it stands in the text, or "" when out of range.
std::string Utf8At(std::string_view text, int index);

// The byte offset of the first malformed byte, or std::string_view::npos when
// the text is valid UTF-8.
size_t FindInvalidUtf8(std::string_view text, size_t from = 0);

// `text` with every malformed byte replaced by REPLACEMENT_CHARACTER, so that
// it can go to code that trusts its input to be UTF-8.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
