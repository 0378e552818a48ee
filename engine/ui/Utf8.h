#pragma once
// UTF-8 text to code points and back, for measuring and drawing labels and for typed text.
#include <string>
#include <string_view>

namespace engine {

// The replacement for a byte sequence that is not UTF-8.
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes `text`; every malformed sequence (a stray continuation byte, a
// truncated or overlong sequence, a surrogate) becomes one REPLACEMENT_CHARACTER
// and decoding goes on with the next byte.
std::u32string DecodeUtf8(std::string_view text);

// Appends one code point as UTF-8; one past the last code point (0x10FFFF)
// appends nothing.
void AppendUtf8(std::string& out, char32_t cp);

// The number of code points DecodeUtf8 would return.
size_t CountCodePoints(std::string_view text);

}  // namespace engine
