#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

using namespace engine;

TEST(Utf8, DecodesCodePointsAndReplacesEachBadSequence) {
    const struct {
        const char* text;
        std::u32string expected;
    } cases[] = {
        {"AZ", U"AZ"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xD7\xA9\xD7\x9C", U"\u05E9\u05DC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\x80" "A", U"\uFFFDA"},
        {"A\xC3", U"A\uFFFD"},
        {"\xE2\x82" "A", U"\uFFFD\uFFFDA"},
        // Overlong and surrogate encodings are not text; every byte left over is replaced too.
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
        EXPECT_EQ(static_cast<size_t>(Utf8Length(c.text)), c.expected.size()) << c.text;
    }
}

// Every operation counts a malformed byte as one character, so the letter
// count, the cut after a delete and the letter on a plank always agree.
TEST(Utf8, EveryOperationCountsABadByteAsOneCharacter) {
    const struct {
        std::string text;
        int length;
        std::string prefix2;
        std::string dropLast;
        std::string at1;
        size_t firstBad;
    } cases[] = {
        {"", 0, "", "", "", std::string::npos},
        {"ABC", 3, "AB", "AB", "B", std::string::npos},
        {"\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t", "\xC3\xA9t", "t", std::string::npos},
        {"A\xF0\x9F\x98\x80", 2, "A\xF0\x9F\x98\x80", "A", "\xF0\x9F\x98\x80", std::string::npos},
        // Latin-1 "é" between two letters.
        {"CAF\xE9", 4, "CA", "CAF", "A", 3},
        {"\xE9" "A", 2, "\xE9" "A", "\xE9", "A", 0},
        // A sequence cut short: each of its bytes is one character.
        {"AB\xE2\x82", 4, "AB", "AB\xE2", "B", 2},
        {"\x80\x80", 2, "\x80\x80", "\x80", "\x80", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8Length(c.text), c.length);
        EXPECT_EQ(Utf8Prefix(c.text, 2), c.prefix2);
        EXPECT_EQ(Utf8DropLast(c.text), c.dropLast);
        EXPECT_EQ(Utf8At(c.text, 1), c.at1);
        EXPECT_EQ(FindInvalidUtf8(c.text), c.firstBad);
        EXPECT_EQ(Utf8Length(ValidUtf8(c.text)), c.length);
        EXPECT_EQ(FindInvalidUtf8(ValidUtf8(c.text)), std::string::npos);
    }
    EXPECT_EQ(Utf8Prefix("ABC", 0), "");
    EXPECT_EQ(Utf8Prefix("ABC", -1), "");
    EXPECT_EQ(Utf8At("ABC", 3), "");
    EXPECT_EQ(Utf8At("ABC", -1), "");
}

TEST(Utf8, AppendEncodesAndReplacesWhatIsNoCodePoint) {
    std::string out;
    for (char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001F600'}) AppendUtf8(out, c);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    std::string bad;
    AppendUtf8(bad, 0x110000);
    AppendUtf8(bad, 0xD800);
    EXPECT_EQ(bad, "\xEF\xBF\xBD\xEF\xBF\xBD");
}
