// plankquiz --balance: every level, every profile, one table.
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Balance.h"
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
    const std::regex course(R"(\| (\d+) \| (\d+x\d+[/o]?( \d+x\d+[/o]?)*) \|)");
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

}  // namespace
