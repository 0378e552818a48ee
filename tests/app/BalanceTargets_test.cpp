// The courses meet their balance targets: plankquiz --balance 10 (seeds 1 to
// 10, so the figures are exact) with the two profiles the targets name,
// checked against each target with a margin of 10 points, so a change to a scene, the bank or the race that throws the
// balance off fails here before it reaches the committed table.
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double MARGIN = 10;

struct Row {
    double first = 0, knocked = 0, minutes = 0;
};

using Rows = std::map<std::pair<int, std::string>, Row>;

// The table's row of every level and profile, from one run (kept for the process).
const Rows& Balance10() {
    static const Rows rows = [] {
        Rows read;
        TempDir data("balance-targets");
        const GameRun run = RunGame("--balance 10 --jobs 2 --profiles '1.0 random,0.5 random'", data.path);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::regex row(R"(\| (\d+) \| ([^|]+) \| (\d+)% \| (\d+)% \| (\d+)% \| (\d+)% \| (\d+) \| (\d+\.\d) \|)");
        std::istringstream lines(run.output);
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (std::regex_match(line, m, row)) read[{std::stoi(m[1]), m[2].str()}] = Row{std::stod(m[3]), std::stod(m[5]), std::stod(m[8])};
        }
        return read;
    }();
    return rows;
}

// The mean over levels `from` to `to` (1-based) of a profile's rate.
double Mean(const Rows& rows, const std::string& profile, int from, int to, double Row::*rate) {
    double sum = 0;
    for (int level = from; level <= to; ++level) sum += rows.at({level, profile}).*rate;
    return sum / (to - from + 1);
}

TEST(BalanceTargets, RightAnswersWinWeakOnesSeldomAndLevelsGrowFromTwoMinutesToFour) {
#ifdef PLANKQUIZ_SANITIZED
    // 240 whole levels: the normal build runs them.
    GTEST_SKIP() << "the balance run is left to the normal build";
#endif
    const Rows& rows = Balance10();
    ASSERT_EQ(rows.size(), 12u * 2u) << "every level and profile has its row";
    EXPECT_GE(Mean(rows, "1.0 random", 1, 4, &Row::first), 60 - MARGIN);
    EXPECT_GE(Mean(rows, "1.0 random", 9, 12, &Row::first), 40 - MARGIN);
    EXPECT_LE(Mean(rows, "0.5 random", 1, 12, &Row::first), 15 + MARGIN);
    // About 2 minutes at level 1 (1.5 to 2.5), about 4 at level 12 (3.3 to
    // 4.7), each widened by 10 points; none shorter than the one before less
    // 10%, less another 10 points here.
    EXPECT_NEAR(rows.at({1, "1.0 random"}).minutes, 2, 0.5 + 0.2);
    EXPECT_NEAR(rows.at({12, "1.0 random"}).minutes, 4, 0.7 + 0.4);
    for (int level = 2; level <= 12; ++level) {
        EXPECT_GE(rows.at({level, "1.0 random"}).minutes, rows.at({level - 1, "1.0 random"}).minutes * (1 - 0.1 - 0.1))
            << "level " << level;
    }
}

TEST(BalanceTargets, RightAnswersAreSeldomKnockedOut) {
#ifdef PLANKQUIZ_SANITIZED
    GTEST_SKIP() << "the balance run is left to the normal build";
#endif
    const Rows& rows = Balance10();
    ASSERT_EQ(rows.size(), 12u * 2u) << "every level and profile has its row";
    EXPECT_LE(Mean(rows, "1.0 random", 1, 12, &Row::knocked), 20 + MARGIN);
}

}  // namespace
