#pragma once
// Answers are counted and cut in characters, not bytes, so a letter typed on
// the phone's keyboard outside ASCII still counts as one.
#include <string>

// The number of characters (code points) in UTF-8 text.
int Utf8Length(const std::string& text);
// The text without its last character ("" stays "").
std::string Utf8DropLast(const std::string& text);
// Character `index` (0-based) as UTF-8, or "" when out of range.
std::string Utf8At(const std::string& text, int index);
// The first `count` characters.
std::string Utf8Prefix(const std::string& text, int count);
