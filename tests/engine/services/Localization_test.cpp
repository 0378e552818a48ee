/*
 * Checks the path from a language choice to a displayed string: picking the language from an
 * override or the environment, loading its JSON table, falling back to the term, and reordering
 * right-to-left text. Language, asset folder and log sink are process-wide, so tests that change
 * them put them back. The fixture writes its own small tables into a temporary folder; the plain
 * tests use the real assets or need no table.
 */
#include "engine/services/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace {

namespace fs = std::filesystem;

// Points the asset folder at a fresh temporary one, captures log lines, and puts
// everything back afterwards.
class LocalizationTables : public ::testing::Test {
protected:
    void SetUp() override {
        savedAssets = engine::AssetDir();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Process id and test name keep runs side by side out of each other's folder; the removal
        // below clears what an aborted run with the same id may have left.
        dir = fs::temp_directory_path() / ("plankquiz_loc_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir / "locales");
        engine::SetAssetDir(dir.string());
        savedSink = engine::SetLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink lambda holds this, so it has to be replaced before the fixture goes away.
        engine::SetLogSink(savedSink);
        engine::SetAssetDir(savedAssets);
        engine::SetLanguage("");
        fs::remove_all(dir);
    }
    std::string WriteTable(const std::string& lang, const std::string& json) {
        const fs::path path = dir / "locales" / (lang + ".json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the caller sets the language. Binary mode keeps broken bytes and line ends exactly as
        // the test gives them.
        std::ofstream(path, std::ios::binary) << json;
        return path.string();
    }

    fs::path dir;
    std::vector<std::string> lines;

private:
    std::string savedAssets;
    engine::LogSink savedSink;
};

TEST_F(LocalizationTables, TranslatesOrFallsBackToTheTerm) {
    WriteTable("xx", R"({"LEVEL": "Niveau", "EMPTY": "", "NUMBER": 5, "LIST": ["a"]})");
    engine::SetLanguage("xx");
    EXPECT_EQ(engine::Translate("LEVEL"), "Niveau");
    EXPECT_EQ(engine::Translate("MISSING"), "MISSING");
    EXPECT_EQ(engine::Translate("EMPTY"), "EMPTY");  // an untranslated placeholder
    EXPECT_EQ(engine::Translate("NUMBER"), "NUMBER");
    // One line for the whole table: NUMBER and LIST are the two skipped entries, as their values
    // are not strings. The empty string is not counted, and a missing term logs nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("xx.json"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("skipped: 2"), std::string::npos) << lines[0];
}

TEST_F(LocalizationTables, MissingTableIsSilent) {
    // No zz.json was written, and a missing table counts as normal, unlike a broken one.
    engine::SetLanguage("zz");
    EXPECT_EQ(engine::Translate("START"), "START");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LocalizationTables, BrokenTableLogsOnceWithWhereAndWhy) {
    struct Case {
        const char* lang;
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {"c1", "{\n  \"A\": \"a\",\n}\n", "line 3, column 1"},
        {"c2", "{\"A\": \"\xff\"}", "UTF-8"},
        {"c3", "", "unexpected end of input"},
        {"c4", "[\"A\", \"a\"]", "not a JSON object"},
        {"c5", "{\"A\": 1e400}", "number overflow"},
    };
    for (const Case& c : cases) {
        // Makes the count of one below apply to this case alone.
        lines.clear();
        const std::string path = WriteTable(c.lang, c.json);
        engine::SetLanguage(c.lang);
        EXPECT_EQ(engine::Translate("A"), "A") << c.lang;
        EXPECT_EQ(engine::Translate("A"), "A") << c.lang;  // loaded once, logged once
        ASSERT_EQ(lines.size(), 1u) << c.lang;
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

TEST_F(LocalizationTables, RightToLeftTablesComeBackInDisplayOrder) {
    WriteTable("he", R"({"LEVEL": "שלב 12", "TWO": "שלום\nעולם"})");
    engine::SetLanguage("he_IL");  // a region suffix: the table is he_IL.json, which is missing
    EXPECT_EQ(engine::Translate("LEVEL"), "LEVEL");

    engine::SetLanguage("he");
    // The letters are reversed while 12 keeps its digit order and moves to the left. Passing false
    // gives the text as stored; leaving the argument out reorders, as TWO shows, with each line
    // turned on its own.
    EXPECT_EQ(engine::Translate("LEVEL", true), "12 בלש");
    EXPECT_EQ(engine::Translate("LEVEL", false), "שלב 12");
    EXPECT_EQ(engine::Translate("TWO"), "םולש\nםלוע");
    EXPECT_EQ(engine::Translate("MISSING"), "MISSING");  // the term itself is not reordered
}

// Not a fixture test, because it needs the real asset folder; the last check makes sure that
// folder is still the one in use.
TEST(Localization, ShippedTablesHaveTheSameTerms) {
    const std::string saved = engine::AssetDir();
    std::vector<std::string> lines;
    const engine::LogSink savedSink = engine::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const char* lang : {"en", "fr", "he"}) {
        engine::SetLanguage(lang);
        // A missing entry would come back as the term itself, so any different text proves the
        // table has it. The comparison is case-sensitive, so "Level" passes for LEVEL.
        for (const char* term : {"LEVEL", "START", "NEXT", "RETRY"})
            EXPECT_NE(engine::Translate(term), term) << lang << " " << term;
    }
    engine::SetLanguage("en");
    EXPECT_EQ(engine::Translate("LEVEL"), "Level");
    engine::SetLogSink(savedSink);
    engine::SetLanguage("");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(engine::AssetDir(), saved);
}

// Sets the locale variables for one case and restores them afterwards.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to empty; the cases need both.
    explicit ScopedEnv(const char* const (&values)[4]) {
        for (int i = 0; i < 4; ++i) {
            const char* old = std::getenv(NAMES[i]);
            // Copied into a string, since a later setenv may invalidate the pointer getenv
            // returned.
            saved[i] = old ? std::optional<std::string>(old) : std::nullopt;
            Set(NAMES[i], values[i]);
        }
    }
    ~ScopedEnv() {
        for (int i = 0; i < 4; ++i) Set(NAMES[i], saved[i] ? saved[i]->c_str() : nullptr);
    }

private:
    static void Set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // The order must match the columns of Case::env below, as values are paired with names by
    // index.
    static constexpr const char* NAMES[4] = {"PLANKQUIZ_LANG", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[4];
};

TEST(Localization, LanguageFromEnvironment) {
    struct Case {
        const char* env[4];  // PLANKQUIZ_LANG, LC_ALL, LC_MESSAGES, LANG
        const char* expected;
    };
    // PLANKQUIZ_LANG is taken whole, so "pt-BR" keeps its region; the others are cut to the
    // language, "de_DE.UTF-8" to "de", and lowercased. An empty variable counts as unset, so the
    // second row falls through to LC_MESSAGES. C and POSIX name no language and give "en".
    const Case cases[] = {
        {{"pt-BR", "de_DE.UTF-8", nullptr, "fr_FR.UTF-8"}, "pt-BR"},
        {{"", "", "de_DE.UTF-8", "fr_FR.UTF-8"}, "de"},
        {{nullptr, "he_IL.UTF-8", "de_DE", "fr_FR"}, "he"},
        {{nullptr, nullptr, nullptr, "fr_FR.UTF-8@euro"}, "fr"},
        {{nullptr, nullptr, nullptr, "FR"}, "fr"},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, "en"},
        {{nullptr, "POSIX", nullptr, "fr_FR"}, "en"},  // LC_ALL wins even when it says nothing
        {{nullptr, nullptr, nullptr, nullptr}, "en"},
    };
    for (const Case& c : cases) {
        ScopedEnv env(c.env);
        EXPECT_EQ(engine::LanguageFromEnvironment(), c.expected) << c.expected;
    }
}

TEST(Localization, SetLanguageOverridesUntilCleared) {
    const char* const env[4] = {"he", nullptr, nullptr, nullptr};
    ScopedEnv scoped(env);
    // Wins over the "he" in the environment, which shows again once the override is cleared.
    engine::SetLanguage("fr");
    EXPECT_EQ(engine::CurrentLanguage(), "fr");
    engine::SetLanguage("");
    EXPECT_EQ(engine::CurrentLanguage(), "he");
}

TEST(Localization, IsRightToLeft) {
    for (const char* lang : {"he", "ar", "fa", "ur", "yi", "he_IL", "ar-EG", "AR"})
        EXPECT_TRUE(engine::IsRightToLeft(lang)) << lang;
    // "arx" starts with "ar" but is another code, so the whole language part has to match, not a
    // prefix.
    for (const char* lang : {"en", "fr", "", "hr", "arx", "ru"}) EXPECT_FALSE(engine::IsRightToLeft(lang)) << lang;
}

TEST(Localization, ToVisualOrder) {
    struct Case {
        const char* text;
        bool rightToLeft;
        const char* expected;
    };
    // The flag sets the direction of the paragraph, not of the letters: Hebrew is reversed with
    // either value, and "Go" stays readable even at true, where just the "!" moves to the left
    // end. Stray bytes are replaced one by one, so the two before the newline in the last row give
    // two replacement characters, and the newline survives.
    const Case cases[] = {
        {"שלום", true, "םולש"},
        {"שלום", false, "םולש"},
        {"abc 123", false, "abc 123"},
        {"Go!", true, "!Go"},              // the paragraph starts at the right
        {"שלב 123", true, "123 בלש"},      // digits keep their reading order
        {"שלב 3.5%", true, "3.5% בלש"},
        {"(שלום)", true, "(םולש)"},        // brackets mirror so they still enclose
        {"שלום\nעולם\r\n", true, "םולש\nםלוע\r\n"},  // lines stay in order
        {"لا", true, "\xEF\xBB\xBB"},      // lam-alef joins into one glyph, no filler left
        {"", true, ""},
        // A line that stops inside a multi-byte sequence: each stray byte is one replacement character.
        {"\xD7\xA9\xD7", true, "\xEF\xBF\xBD\xD7\xA9"},
        {"ab\xE2\x82\nc", false, "ab\xEF\xBF\xBD\xEF\xBF\xBD\nc"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ToVisualOrder(c.text, c.rightToLeft), c.expected) << c.text;
}

}  // namespace
