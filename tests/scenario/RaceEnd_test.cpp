// Every shipped level played by the bot at several accuracies and seeds, and
// watched for 8 seconds after its end: the race ends once and stays ended.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

// What one run leaves behind, copied out so that it outlives the run's data folder. The state
// stays null when no dump was printed and becomes a discarded value when the dump does not parse;
// the test's is_object check turns both away.
struct Played {
    int exitCode = -1;
    std::string output;
    nlohmann::json state;
    std::string analytics;
};

// The data folder is removed when this returns, so the analytics log has to be read in here. A log
// that was never written reads as an empty string, which counts as no events.
Played Play(int scene, int seed, float accuracy) {
    TempDir data("race-end");
    const GameRun game = RunGame("--headless --scene " + std::to_string(scene) + " --seed " + std::to_string(seed) +
                                     " --autoplay " + std::to_string(accuracy) + " --linger 8 --dump-state",
                                 data.path);
    Played run;
    run.output = game.output;
    run.exitCode = game.exitCode;
    const size_t dump = run.output.find("{\n");
    // With exceptions off, a broken dump gives a discarded value instead of throwing, so the test
    // can still report the exit code and the tail of the output first.
    if (dump != std::string::npos) run.state = nlohmann::json::parse(run.output.substr(dump), nullptr, false);
    std::ifstream events(data.path + "/analytics.jsonl");
    run.analytics.assign(std::istreambuf_iterator<char>(events), std::istreambuf_iterator<char>());
    return run;
}

// The pointer refers into the JSON passed in and is valid only as long as that is. The first match
// wins, and null means nobody has the name.
const nlohmann::json* CharacterNamed(const nlohmann::json& game, const std::string& name) {
    for (const nlohmann::json& c : game["characters"]) {
        if (c["name"] == name) return &c;
    }
    return nullptr;
}

using Case = std::tuple<int, int, float>;

class RaceEnd : public testing::TestWithParam<Case> {};

TEST_P(RaceEnd, EndsOnceAndStaysEnded) {
    const auto [scene, seed, accuracy] = GetParam();
    const Played run = Play(scene, seed, accuracy);
    const std::string tail = run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    ASSERT_EQ(run.exitCode, 0) << tail;
    ASSERT_TRUE(run.state.is_object()) << tail;
    const nlohmann::json& game = run.state["game"];
    ASSERT_EQ(game["endPages"].size(), 1u) << "exactly one end page: " << game["endPages"].dump();
    EXPECT_LE(run.state["musicUnitsPeak"], 1) << "one copy of the race music at most";

    // A lost race is checked on its own and returns early, since everything below needs the prize
    // places that a loss must not have.
    if (game["endPages"][0] == "failed") {
        EXPECT_FALSE(game.contains("prizePlaces")) << "no finish after the player is knocked out";
        EXPECT_EQ(run.analytics.find("level_finish"), std::string::npos);
        EXPECT_EQ(CharacterNamed(game, "Player")->at("knocked"), true);
        return;
    }
    ASSERT_TRUE(game.contains("prizePlaces"));
    const std::vector<std::string> placed = game["prizePlaces"];
    // The set drops repeats, so three entries prove three different characters: A, B, A would give
    // 2.
    EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()).size(), 3u) << game["prizePlaces"].dump();
    for (size_t k = 0; k < placed.size(); ++k) {
        const nlohmann::json* character = CharacterNamed(game, placed[k]);
        ASSERT_NE(character, nullptr) << placed[k];
        EXPECT_EQ(character->at("knocked"), false) << placed[k];
        EXPECT_EQ(character->at("state"), "Excited") << placed[k];
        // The list is in finishing order from index 0 while places count from 1, so placed[0] must
        // still hold place 1 after the extra seconds.
        EXPECT_EQ(character->at("prizePlace"), static_cast<int>(k) + 1) << placed[k] << " left its place";
    }
    size_t finishes = 0;
    // Each search resumes one character past the last hit, so every occurrence is counted and a
    // finish logged twice gives 2 and fails.
    for (size_t at = run.analytics.find("level_finish"); at != std::string::npos; at = run.analytics.find("level_finish", at + 1)) {
        ++finishes;
    }
    EXPECT_EQ(finishes, placed[0] == "Player" ? 1u : 0u) << "level_finish only for the player's own win";
}

// Test names may hold only letters, digits and underscores, so the accuracy is written as a whole
// percentage: scene 4, seed 7, accuracy 0.3 gives Level4_Seed7_Right30.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto [scene, seed, accuracy] = info.param;
    return "Level" + std::to_string(scene) + "_Seed" + std::to_string(seed) + "_Right" +
           std::to_string(static_cast<int>(accuracy * 100));
}

// Every level at every accuracy with three seeds; under the sanitizers, where
// a level plays some 25 times slower (and CI may have two cores), every
// other level with one seed and one accuracy.
#ifdef PLANKQUIZ_SANITIZED
INSTANTIATE_TEST_SUITE_P(Levels, RaceEnd,
                         testing::Combine(testing::Range(0, 12, 2), testing::Values(7), testing::Values(0.9f)), CaseName);
#else
// 12 levels, 3 seeds and 4 accuracies make 144 runs of the game.
INSTANTIATE_TEST_SUITE_P(Levels, RaceEnd,
                         testing::Combine(testing::Range(0, 12), testing::Values(3, 7, 11),
                                          testing::Values(0.0f, 0.3f, 0.9f, 1.0f)),
                         CaseName);
#endif

}  // namespace
