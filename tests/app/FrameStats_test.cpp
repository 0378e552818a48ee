/*
 * Checks the frame-time figures on numbers small enough to work out by hand, down to the wording
 * of the report.
 */
#include "FrameStats.h"

#include <gtest/gtest.h>

namespace {

struct PercentileCase {
    std::vector<double> values;
    double p;
    double expected;
};

// Nearest rank: the smallest value with at least p% of the values at or below it.
TEST(FrameStatsTest, PercentileTakesTheNearestRank) {
    const std::vector<double> ten{10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    // For p11 of ten values the rank is 1.1, rounded up to 2, so the second smallest is taken. p0
    // gives the smallest value and an empty list gives 0.
    const PercentileCase cases[] = {
        {ten, 50, 5}, {ten, 90, 9}, {ten, 99, 10}, {ten, 100, 10}, {ten, 0, 1}, {ten, 10, 1}, {ten, 11, 2},
        {{4}, 50, 4}, {{}, 50, 0},
    };
    for (const PercentileCase& c : cases) EXPECT_EQ(Percentile(c.values, c.p), c.expected) << "p" << c.p << " of " << c.values.size();
}

TEST(FrameStatsTest, ReportNamesEveryFigure) {
    FrameStats stats;
    // Frame times run from 0.1 to 10 ms, so the 50th is 5.00 ms; the 50 fps come from the second
    // argument.
    for (int i = 1; i <= 100; ++i) stats.AddFrame(i * 1e-4, 1.0 / 50);
    stats.SetStartup(0.25);
    const std::string report = stats.Report(2048);
    EXPECT_NE(report.find("100 frames, 50.0 fps"), std::string::npos) << report;
    EXPECT_NE(report.find("p50 5.00  p90 9.00  p99 9.90  max 10.00"), std::string::npos) << report;
    EXPECT_NE(report.find("start-up to first frame: 250 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("peak memory (VmHWM): 2.0 MB"), std::string::npos) << report;
}

TEST(FrameStatsTest, PeakMemoryIsReadFromTheSystem) { EXPECT_GT(PeakResidentKb(), 0); }

}  // namespace
