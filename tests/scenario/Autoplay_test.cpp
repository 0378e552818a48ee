// Every shipped level played whole by the bot, headless: each ends on the
// succeeded or the failed page without a stuck prompt, with a winner when won.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

using Played = GameRun;

// Both the seed and the autoplay rate are fixed, so every level runs with the same settings and
// only the scene differs. The caller must keep the folder behind dataDir alive until this returns.
Played PlayScene(int scene, const std::string& dataDir) {
    return RunGame("--headless --scene " + std::to_string(scene) + " --autoplay 0.9 --seed 7 --dump-state", dataDir);
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, PlaysToItsEnd) {
    TempDir data("autoplay");
    const Played played = PlayScene(GetParam(), data.path);
    // A failure shows only the last 2000 characters. The size test matters because the subtraction
    // is unsigned: 500 - 2000 would wrap to a huge offset and substr would throw.
    ASSERT_EQ(played.exitCode, 0) << played.output.substr(played.output.size() > 2000 ? played.output.size() - 2000 : 0);
    // Log lines and the state dump share one captured string, so the dump is taken to start at the
    // first brace that ends its line. Everything from there on must be JSON, or parse throws and
    // the test fails.
    const size_t dump = played.output.find("{\n");
    ASSERT_NE(dump, std::string::npos);
    const nlohmann::json state = nlohmann::json::parse(played.output.substr(dump));
    EXPECT_EQ(state["scene"], GetParam());
    const nlohmann::json& game = state["game"];
    const bool won = game["pages"]["succeeded"]["state"] == true;
    const bool lost = game["pages"]["failed"]["state"] == true;
    EXPECT_NE(won, lost) << "one end page, never both";
    if (won) {
        ASSERT_TRUE(game.contains("winner"));
        EXPECT_EQ(game["prizePlaces"].size(), 3u);
        EXPECT_NE(played.output.find("autoplay: the level ended on the succeeded page"), std::string::npos);
        for (const nlohmann::json& burst : game["confetti"]) {
            EXPECT_TRUE(burst["active"] == true && burst["particles"] > 0) << "confetti flies at the finish: " << burst.dump();
        }
        // The loop above passes on an empty list, so the count is checked separately.
        EXPECT_EQ(game["confetti"].size(), 3u);
    }
    EXPECT_EQ(game["characters"].size(), 5u);
    EXPECT_NE(played.output.find("pop tip: LEVEL "), std::string::npos) << "the level is announced";
    EXPECT_NE(played.output.find("hud: + "), std::string::npos) << "planks given show over their character";
}

// The end of Range is excluded: scenes 0 to 11.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryLevel, testing::Range(0, 12));

}  // namespace
