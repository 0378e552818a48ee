#include "util/TextUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/services/Localization.h"

namespace {

TEST(TextUtils, ParseShortensLargeCounts) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t num;
        const char* expected;
    };
    const Case cases[] = {
        {999, "999"},
        {0, "0"},
        {-5000, "-5000"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {1000, "1.0K"},
        {1250, "1.3K"},        // half away from zero
        {1050, "1.1K"},        // 1.05f is 1.0499999523 in binary, but reads as 1.05
        {999999, "1000.0K"},
        {1000000, "1.0M"},
        {1234567, "1.2M"},
        {12349999, "12.3M"},   // the float's shortest digits are 12.349999
        {999999999, "1000.0M"},
        {2500000000, "2.5B"},
        {999999999999, "1000.0B"},
        {1000000000000, "1.0T"},
        {3000000000000, "3.0T"},
        {MAX - 1, "9223372.0T"},
        {MAX, "9223372036854775807"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextUtils::Parse(c.num), c.expected) << c.num;
}

TEST(TextUtils, SecToTime) {
    struct Case {
        int sec;
        const char* expected;
    };
    const Case cases[] = {{0, "0:00"}, {5, "0:05"}, {59, "0:59"}, {60, "1:00"}, {75, "1:15"},
                          {3600, "60:00"}, {-5, "0:-05"}, {-65, "-1:-05"}};
    for (const Case& c : cases) EXPECT_EQ(TextUtils::SecToTime(c.sec), c.expected) << c.sec;
}

TEST(TextUtils, ToUpperBeyondAscii) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"level 3!", "LEVEL 3!"},
        {"réessayer à côté", "RÉESSAYER À CÔTÉ"},
        {"ąčęłő", "ĄČĘŁŐ"},
        {"αβγ ω", "ΑΒΓ Ω"},
        {"привет", "ПРИВЕТ"},
        {"שלום", "שלום"},          // no case in Hebrew
        {"a\xff" "b", "A\xff" "B"},  // a stray byte survives
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextUtils::ToUpper(c.text), c.expected) << c.text;
}

class TextUtilsLoc : public ::testing::Test {
protected:
    void TearDown() override { engine::SetLanguage(""); }
};

TEST_F(TextUtilsLoc, TranslatesFixesRtlAndUppercases) {
    engine::SetLanguage("fr");
    EXPECT_EQ(TextUtils::Loc("RETRY"), "Réessayer");
    EXPECT_EQ(TextUtils::LocUpper("RETRY"), "RÉESSAYER");
    EXPECT_EQ(TextUtils::Loc("no such term"), "no such term");

    engine::SetLanguage("he");
    EXPECT_EQ(TextUtils::Loc("LEVEL"), "בלש");  // "שלב" in display order
    EXPECT_EQ(TextUtils::Loc("RETRY"), "בוש הסנ");
}

}  // namespace
