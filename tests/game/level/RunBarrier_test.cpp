#include <gtest/gtest.h>

#include "tests/game/support/LevelFixture.h"

namespace {

// The run barrier counts each character once per prompt: the prompt comes
// back only when all five have reported, however often one of them reports.
TEST(RunBarrier, CountsEachCharacterOncePerPrompt) {
    const struct {
        const char* name;
        // Who reports, in order: 0 the player, 1 to 4 the rivals.
        std::vector<int> reports;
        bool released;
        int counted;
    } cases[] = {
        {"everyone once", {0, 1, 2, 3, 4}, true, 0},
        {"the player twice", {0, 0, 1, 2, 3}, false, 4},
        {"a rival knocked by two others in one step", {1, 1, 0, 2, 3}, false, 4},
        {"a second report of a rival after everyone else", {0, 1, 2, 3, 3, 3}, false, 4},
        {"repeats do not keep the last one from releasing", {4, 4, 0, 1, 2, 3}, true, 0},
    };
    for (const auto& c : cases) {
        LevelFixture level;
        level.Frames(1);
        GameManager& game = level.Game();
        std::vector<engine::ObjectRef> characters{game.player};
        characters.insert(characters.end(), game.enemyList.begin(), game.enemyList.end());
        game.isAnswerRuning = true;
        for (int who : c.reports) game.JudgeCharecterIsCompleteRun(characters[who]);
        EXPECT_EQ(!game.isAnswerRuning, c.released) << c.name;
        EXPECT_EQ(game.completeCount, c.counted) << c.name;
    }
}

TEST(RunBarrier, ANewPromptCountsEveryoneAfresh) {
    LevelFixture level;
    level.Frames(1);
    GameManager& game = level.Game();
    std::vector<engine::ObjectRef> characters{game.player};
    characters.insert(characters.end(), game.enemyList.begin(), game.enemyList.end());
    for (const engine::ObjectRef& c : characters) game.JudgeCharecterIsCompleteRun(c);
    ASSERT_EQ(game.completeCount, 0) << "released";
    EXPECT_FALSE(game.HasReportedRun(*characters[1]));
    game.isAnswerRuning = true;
    for (const engine::ObjectRef& c : characters) game.JudgeCharecterIsCompleteRun(c);
    EXPECT_FALSE(game.isAnswerRuning) << "the next prompt's reports count again";

    // A confirmation sets the count back to 0: what was reported before no longer counts.
    game.JudgeCharecterIsCompleteRun(characters[2]);
    game.completeCount = 0;
    EXPECT_FALSE(game.HasReportedRun(*characters[2]));
    game.JudgeCharecterIsCompleteRun(characters[2]);
    EXPECT_EQ(game.completeCount, 1);
}

}  // namespace
