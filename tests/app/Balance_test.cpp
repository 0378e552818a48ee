// plankquiz --balance: every level, every profile, one table.
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <cstdlib>

#include "Balance.h"
#include "engine/core/Log.h"
#include "engine/scene/Settings.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(Balance, OneSeedGivesEveryLevelAndProfileARowAndTheTargets) {
#ifdef PLANKQUIZ_SANITIZED
    // 96 whole levels: under the sanitizers about an hour of CPU; the normal build runs it.
    GTEST_SKIP() << "the balance run is left to the normal build";
#endif
    TempDir data("balance");
    const GameRun run = RunGame("--balance 1 --jobs 4", data.path);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& output = run.output;

    const std::vector<BalanceProfile> profiles = BalanceProfiles();
    ASSERT_EQ(profiles.size(), 8u);
    const std::regex row(R"(\| (\d+) \| ([^|]+) \| (\d+)% \| (\d+)% \| (\d+)% \| (\d+)% \| (\d+) \| (\d+\.\d) \|)");
    const std::regex course(R"(\| (\d+) \| (\d+x\d+/?o?( \d+x\d+/?o?)*) \|)");
    std::istringstream lines(output);
    std::string line;
    int rows = 0, courses = 0, targets = 0;
    bool inTargets = false;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (line == "## Targets") inTargets = true;
        if (std::regex_match(line, m, row)) {
            const int level = std::stoi(m[1]);
            EXPECT_EQ(level, rows / 8 + 1) << line;
            EXPECT_EQ(m[2].str(), profiles[rows % 8].name) << line;
            EXPECT_EQ(m[7].str(), "0") << "no level stays without an end: " << line;
            const int first = std::stoi(m[3]), prize = std::stoi(m[4]), knocked = std::stoi(m[5]), rival = std::stoi(m[6]);
            EXPECT_LE(first, prize) << line;
            EXPECT_EQ(first + rival + knocked, 100) << "one seed: exactly one outcome " << line;
            rows += 1;
        } else if (std::regex_match(line, m, course)) {
            courses += 1;
        } else if (inTargets && line.rfind("| ", 0) == 0 && line.find(" | goal |") == std::string::npos) {
            EXPECT_TRUE(line.find(" | yes |") != std::string::npos || line.find(" | no |") != std::string::npos) << line;
            targets += 1;
        }
    }
    EXPECT_EQ(rows, 12 * 8) << output;
    EXPECT_EQ(courses, 12) << output;
    EXPECT_EQ(targets, 6) << output;
}

// A profile the table does not have is refused before anything is played.
TEST(Balance, AnUnknownProfileIsRefusedByName) {
    TempDir data("balance-unknown");
    const GameRun run = RunGame("--balance 1 --profiles '1.0 random,1.0 wrong'", data.path);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("no balance profile is called '1.0 wrong'"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("| 1 |"), std::string::npos) << "no table: " << run.output;
}

// The balance plays without the display work (labels over heads, names
// kept on screen, the camera's pull-back): each play must end exactly as the
// full game's, to the frame, or the table would not be the game's.
TEST(Balance, QuietPlaysEndExactlyAsFullOnes) {
#ifdef PLANKQUIZ_SANITIZED
    GTEST_SKIP() << "whole levels are left to the normal build";
#endif
    TempDir data("balance-quiet");
    setenv("PLANKQUIZ_DATA_DIR", data.path.c_str(), 1);
    setenv("PLANKQUIZ_CONFIG_DIR", data.path.c_str(), 1);
    engine::Settings::Reload();
    const engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    const std::vector<BalanceProfile> profiles = BalanceProfiles();
    // Levels with shared lanes, a ring and the longest course; right, weak and Hard players.
    const struct {
        int level;
        size_t profile;
        unsigned long long seed;
    } cases[] = {{0, 0, 1}, {2, 0, 3}, {4, 2, 2}, {7, 7, 5}, {11, 1, 4}};
    for (const auto& c : cases) {
        const BalancePlay quiet = PlayBalanceLevel(c.level, profiles[c.profile], c.seed, true);
        const BalancePlay full = PlayBalanceLevel(c.level, profiles[c.profile], c.seed, false);
        const std::string which = "level " + std::to_string(c.level + 1) + " " + profiles[c.profile].name + " seed " +
                                  std::to_string(c.seed);
        EXPECT_FALSE(full.stuck) << which;
        EXPECT_EQ(quiet.first, full.first) << which;
        EXPECT_EQ(quiet.prize, full.prize) << which;
        EXPECT_EQ(quiet.knocked, full.knocked) << which;
        EXPECT_EQ(quiet.rivalFirst, full.rivalFirst) << which;
        EXPECT_EQ(quiet.stuck, full.stuck) << which;
        EXPECT_EQ(quiet.answers, full.answers) << which;
        EXPECT_EQ(quiet.humanSeconds, full.humanSeconds) << which;
    }
    engine::SetLogSink(previous);
    unsetenv("PLANKQUIZ_DATA_DIR");
    unsetenv("PLANKQUIZ_CONFIG_DIR");
    engine::Settings::Reload();
}

}  // namespace
