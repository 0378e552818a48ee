// The difficulty: stored with the options, chosen on the options page, and
// nothing but the rivals' success table changes with it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "level/Difficulty.h"
#include "engine/ui/UIImage.h"
#include "tests/game/support/LevelFixture.h"

namespace {

// Each bool adds 0 or 1, so the sum counts the keys marked true, such as 5 of the 6 for Normal.
int RightKeys(const std::map<int, bool>& table) {
    int right = 0;
    for (const auto& [key, value] : table) right += value;
    return right;
}

TEST(Difficulty, EachLevelOfDifficultyHasItsSuccessTable) {
    const struct {
        Difficulty difficulty;
        int size, right;
    } cases[] = {{Difficulty::Easy, 3, 2}, {Difficulty::Normal, 6, 5}, {Difficulty::Hard, 12, 11}};
    for (const auto& c : cases) {
        const std::map<int, bool> table = RivalSuccessTable(c.difficulty);
        EXPECT_EQ(static_cast<int>(table.size()), c.size) << DifficultyName(c.difficulty);
        EXPECT_EQ(RightKeys(table), c.right) << DifficultyName(c.difficulty);
        // A map is sorted by key, so rbegin holds the greatest one: 12 entries for Hard must end
        // at key 11.
        EXPECT_EQ(table.rbegin()->first, c.size - 1);
        Difficulty read = Difficulty::Normal;
        EXPECT_TRUE(ParseDifficulty(DifficultyName(c.difficulty), read));
        EXPECT_EQ(read, c.difficulty);
    }
    // Starting from Hard, not the Normal used above, shows that a name that fails to parse leaves
    // the caller's value alone.
    Difficulty unchanged = Difficulty::Hard;
    EXPECT_FALSE(ParseDifficulty("hard", unchanged)) << "names are read as written";
    EXPECT_EQ(unchanged, Difficulty::Hard);
}

TEST(Difficulty, TheStoredChoiceFillsTheRivalsTableAsTheLevelStarts) {
    // A number in place of a name and a name that does not exist both fall back to the 6 entries
    // of Normal.
    const struct {
        const char* file;
        int size;
    } cases[] = {{R"({"difficulty": "Hard"})", 12}, {R"({"difficulty": "Easy"})", 3}, {R"({"difficulty": 3})", 6},
                 {R"({"difficulty": "Impossible"})", 6}};
    for (const auto& c : cases) {
        LevelFixture level;
        // The file must be there before the first frame, because that frame fills the table from
        // it.
        level.data.Write("options.json", c.file);
        level.Frames(1);
        EXPECT_EQ(level.Game().randomAnswerSuccessRate.size(), static_cast<size_t>(c.size)) << c.file;
    }
}

TEST(Difficulty, TheOptionsPageChangesItAndKeepsIt) {
    LevelFixture level;
    level.Frames(1);
    level.Tap("OptionsButton");
    level.Seconds(0.5f);
    level.Tap("DifficultyHardButton");
    EXPECT_EQ(level.Game().randomAnswerSuccessRate, RivalSuccessTable(Difficulty::Hard)) << "applies at once, mid-level";
    EXPECT_EQ(nlohmann::json::parse(level.data.Read("options.json"))["difficulty"], "Hard");
    // The lambda looks the button up at each call and so reads its present colour. Only the red
    // channel is compared below.
    const auto colour = [&](const char* name) { return level.Object(name).GetComponent<engine::UIImage>()->color; };
    EXPECT_NE(colour("DifficultyHardButton").r, colour("DifficultyNormalButton").r) << "the chosen one stands out";
    level.Tap("DifficultyEasyButton");
    // Dropping from Hard's 12 entries to 3 shows that the table is replaced, not merged with the
    // old one.
    EXPECT_EQ(level.Game().randomAnswerSuccessRate.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(level.data.Read("options.json"))["difficulty"], "Easy");
}

}  // namespace
