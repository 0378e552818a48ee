/*
 * Plays the game through RunGame with a command line and a data folder, then judges it by its exit
 * code, its output and the files it leaves in that folder. Exit code 0 means the run finished, 1
 * that a script's expectation was not met, and 2 that the input was refused. Settings and shown
 * guides persist in the data folder, so each test makes its own, and sharing one between runs is
 * part of what is tested. Where the dumped state matters, it is cut from the end of the log and
 * parsed as JSON.
 */
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(HeadlessRunner, SameSeedSameOutput) {
    TempDir data("runner");
    const GameRun first = RunGame("--headless --scene 0 --frames 10 --seed 1 --dump-state", data.path);
    // Both runs use one data folder, so equal output also means that nothing the first run stored
    // shows in the second.
    const GameRun second = RunGame("--headless --scene 0 --frames 10 --seed 1 --dump-state", data.path);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    // Two empty outputs would be equal too; the frame number proves that the state was dumped
    // after ten frames.
    EXPECT_NE(first.output.find("\"frame\": 10"), std::string::npos) << first.output;
}

// Playing again in one process is playing again in a new one: each play
// starts from a fresh world and the seed, and sees only what the plays before
// it stored, as a returning player does.
TEST(HeadlessRunner, PlaysAgainAsANewProcessWould) {
    const std::string level = "--headless --scene 0 --autoplay 0.9 --seed 7 --dump-state";
    TempDir apart("runner");
    // These two runs share a folder so that the second finds what the first stored. The run with
    // --plays 2 gets a new folder, because it has to start from the same blank state as the first.
    const GameRun first = RunGame(level, apart.path);
    const GameRun second = RunGame(level, apart.path);
    TempDir together("runner");
    const GameRun both = RunGame(level + " --plays 2", together.path);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(both.exitCode, 0) << both.output;
    // If the two outputs were the same, the comparison below could not tell whether the second
    // play had read the stored data or started blank.
    EXPECT_NE(first.output, second.output) << "the second play sees what the first stored (its guides shown)";
    EXPECT_EQ(both.output, first.output + second.output);
}

TEST(HeadlessRunner, ScriptDecidesTheLength) {
    TempDir data("runner");
    const std::string script = data.Write("play.txt", "# half a second, then three frames\nwait 0.5\nframes 3\n");
    // No --frames is given, so the script sets the length: 0.5 seconds at 30 fps is 15 frames, and
    // three more make 18.
    const GameRun run = RunGame("--headless --scene 1 --fps 30 --dump-state --script '" + script + "'", data.path);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"frame\": 18"), std::string::npos) << run.output;
}

TEST(HeadlessRunner, PlaysOnePromptEndToEnd) {
    TempDir data("runner");
    // The game needs frames to run between an answer and the expect that looks for its result in
    // the log, hence the two frames after each answer. The long waits let the round play out, so
    // that the counters checked below are back at rest.
    const std::string script = data.Write("play.txt",
                                          "frames 2\n"
                                          "press StartButton\n"
                                          "wait 0.5\n"
                                          "answer right\n"
                                          "frames 2\n"
                                          "expect right\n"
                                          "wait 12\n"
                                          "answer wrong\n"
                                          "frames 2\n"
                                          "expect judged: ZQX wrong\n"
                                          "wait 12\n");
    const GameRun run = RunGame("--headless --scene 0 --seed 5 --dump-state --script '" + script + "'", data.path);
    // An unmet expect ends the run with exit code 1, so a 0 here already covers both expect lines
    // of the script.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("judged: "), std::string::npos);
    const std::string events = data.Read("analytics.jsonl");
    EXPECT_NE(events.find("\"event\":\"level_start\""), std::string::npos) << events;
    EXPECT_NE(events.find("\"level_name\":1"), std::string::npos) << events;
    // The log comes before the dump, whose opening brace stands at the end of its line. Everything
    // from there on goes to the parser, which throws on trailing text, so the dump has to be the
    // last thing printed.
    const size_t dump = run.output.find("{\n");
    ASSERT_NE(dump, std::string::npos);
    const nlohmann::json state = nlohmann::json::parse(run.output.substr(dump));
    EXPECT_EQ(state["game"]["pages"]["game"]["state"], true);
    EXPECT_EQ(state["game"]["completeCount"], 0) << "every character reported and the barrier released";
    // The dump holds this count as text, so it is compared with a string and not with the number
    // 0.
    EXPECT_EQ(state["game"]["letterCount"], "0");

    // The first run has already written analytics.jsonl into the data folder; a subfolder keeps
    // that file from being mistaken for one of this run's.
    const GameRun quiet = RunGame("--headless --scene 0 --no-analytics --script '" + script + "'", data.path + "/quiet");
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_FALSE(std::filesystem::exists(data.path + "/quiet/analytics.jsonl"));
}

TEST(HeadlessRunner, UnmetExpectationEndsWithExitOne) {
    TempDir data("runner");
    const std::string script = data.Write("expect.txt", "frames 2\nexpect no such line\n");
    const GameRun run = RunGame("--headless --scene 0 --script '" + script + "'", data.path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("plankquiz: " + script + ":2: expected \"no such line\" in the log"), std::string::npos)
        << run.output;
}

// The runner and the level controller read the stored level the same way:
// clamped to 0..1,000,000, then modulo 12; one bad key spoils only itself.
TEST(HeadlessRunner, AnyStoredLevelPlays) {
    // 2147483647 is clamped to 1000000, and 1000000 modulo 12 is 4, the scene to load; 13 gives
    // scene 1. In the last row Sound is dropped with a warning while Level from the same file
    // still counts.
    const struct {
        const char* settings;
        int level;
        int scene;
        const char* warning;
    } cases[] = {
        {R"({"Level": -5})", 0, 0, "stored level -5 is out of range (0 to 1000000); playing level 0"},
        {R"({"Level": 2147483647})", 1000000, 4, "stored level 2147483647 is out of range (0 to 1000000); playing level 1000000"},
        {R"({"Level": 13, "Sound": "loud"})", 13, 1, "the setting Sound is not an integer; ignored"},
    };
    for (const auto& c : cases) {
        TempDir data("runner");
        data.Write("settings.json", c.settings);
        const std::string script = data.Write("start.txt", "frames 2\npress StartButton\nframes 2\n");
        // --scene is left out on purpose: with it, the stored level would not choose the scene.
        const GameRun run = RunGame("--headless --seed 1 --dump-state --script '" + script + "'", data.path);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.warning), std::string::npos) << run.output;
        // The line break closes the number, so level 0 or 13 cannot be matched by a longer number
        // that starts with the same digits. The closing brace does the same for the analytics
        // event below, where levels count from 1.
        EXPECT_NE(run.output.find("current level:" + std::to_string(c.level) + "\n"), std::string::npos) << run.output;
        const size_t dump = run.output.find("{\n");
        ASSERT_NE(dump, std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(run.output.substr(dump))["scene"], c.scene) << c.settings;
        EXPECT_NE(data.Read("analytics.jsonl").find("\"level_name\":" + std::to_string(c.level + 1) + "}"), std::string::npos)
            << data.Read("analytics.jsonl");
    }
}

TEST(HeadlessRunner, BadInputIsOneLineAndExitTwo) {
    TempDir data("runner");
    const std::string badScript = data.Write("bad.txt", "wait soon\n");
    const struct {
        std::string args;
        std::string output;
    } cases[] = {
        {"--headless --frames", "plankquiz: --frames needs a value\n"},
        {"--headless --script /nonexistent/script.txt", "plankquiz: cannot read script /nonexistent/script.txt\n"},
        {"--headless --scene 12 --frames 1", "plankquiz: --scene 12 is out of range (0 to 11)\n"},
        {"--headless --script '" + badScript + "'", "plankquiz: " + badScript + ":1: wait needs a number of seconds\n"},
        {"--headless --seconds 1e300", "plankquiz: --seconds 1e300 is too long (at most 100000000 frames)\n"},
        // Folders and devices are refused at once: nothing blocks, nothing fills memory.
        {"--headless --script '" + data.path + "'", "plankquiz: cannot read script " + data.path + ": it is a folder\n"},
        {"--check-bank '" + data.path + "'", "plankquiz: cannot read " + data.path + ": it is a folder\n"},
        {"--check-bank /dev/zero", "plankquiz: cannot read /dev/zero: it is not a regular file\n"},
    };
    for (const auto& c : cases) {
        const GameRun run = RunGame(c.args, data.path);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        // The whole output is compared, so a refused run may print nothing besides this line, not
        // even a log line from starting up.
        EXPECT_EQ(run.output, c.output);
    }
}

}  // namespace
