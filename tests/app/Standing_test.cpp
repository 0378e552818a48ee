// Scripted runs of the runner: what the player reads of the race in the
// ui-dump (its place, a total over every racer), and the first-level guide
// on a fresh data folder, then never again.
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* START = "frames 2\npress StartButton\nwait 1.5\n";
const char* const RACERS[] = {"Player", "Rival 1", "Rival 2", "Rival 3", "Rival 4"};

GameRun Play(const TempDir& data, const std::string& script) {
    return RunGame("--headless --scene 0 --seed 3 --script '" + data.Write("play.txt", script) + "'", data.path);
}

// The text a dumped label under `path` shows, or "?" when it is not on screen.
std::string Shown(const std::string& dump, const std::string& path) {
    std::smatch match;
    const std::regex line("/" + path + " \"([^\"]*)\" \\[-?\\d+ -?\\d+ \\d+ \\d+\\]");
    return std::regex_search(dump, match, line) ? match[1].str() : "?";
}

TEST(Standing, TheUiDumpShowsThePlaceAndATotalOverEveryRacer) {
    TempDir data("standing");
    const GameRun run = Play(data, std::string(START) + "ui-dump\nanswer right\nwait 5\nui-dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t answered = run.output.find("judged:");
    ASSERT_NE(answered, std::string::npos) << run.output;
    const std::string before = run.output.substr(0, answered), after = run.output.substr(answered);
    EXPECT_EQ(Shown(before, "Progress/Place"), "1ST / 5");
    EXPECT_TRUE(std::regex_match(Shown(after, "Progress/Place"), std::regex("[1-5](ST|ND|RD|TH) / 5"))) << after;
    std::smatch judged;
    ASSERT_TRUE(std::regex_search(after, judged, std::regex("judged: ([A-Z]+) right")));
    for (const char* racer : RACERS) {
        EXPECT_EQ(Shown(before, std::string("Total ") + racer + "/Value"), "0") << racer;
        EXPECT_TRUE(std::regex_match(Shown(after, std::string("Total ") + racer + "/Value"), std::regex("\\d+"))) << racer;
    }
    EXPECT_EQ(Shown(after, "Total Player/Value"), std::to_string(judged[1].length()));
}

TEST(Standing, TheGuideShowsOnAFreshDataFolderAndNotOnTheSecondRun) {
    TempDir data("standing-guide");
    const std::string script = std::string(START) + "ui-dump\n";
    const GameRun first = Play(data, script);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("guide: TYPE AN ANSWER AND PRESS OK"), std::string::npos) << first.output;
    EXPECT_EQ(Shown(first.output, "GuideTipItem/Label"), "TYPE AN ANSWER AND PRESS OK");
    const GameRun second = Play(data, script);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("guide:"), std::string::npos) << second.output;
    EXPECT_EQ(Shown(second.output, "GuideTipItem/Label"), "?");
}

}  // namespace
