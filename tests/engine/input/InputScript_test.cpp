/*
 * Checks that script text is parsed into a list of pauses and commands, and that a bad line is
 * refused with its file name and line number.
 */
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

using namespace engine;

TEST(InputScript_test, TurnsWaitsIntoFramesAndKeepsCommandsInOrder) {
    // Parse accepts only command names it knows, so the probe has to be registered first.
    InputScript::Register("probe", "probe ARGS", [](World&, const std::vector<std::string>&) { return std::string(); });
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("# a comment\n\nwait 0.5\nprobe a b # trailing\nframes 3\n", "s.txt", 60, steps, error))
        << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(steps[0].IsPause());
    EXPECT_EQ(steps[0].frames, 30);
    EXPECT_EQ(steps[1].command, "probe");
    EXPECT_EQ(steps[1].args, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[2].frames, 3);
}

TEST(InputScript_test, NamesTheLineOfAnError) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait\n", "s.txt:1: wait needs a number of seconds"},
        {"frames 2\nframes -1\n", "s.txt:2: frames needs a number of frames"},
        {"wait 1\n\njump\n", "s.txt:3: unknown command 'jump'"},
        // Counts past the range of a frame count are refused, not wrapped.
        {"wait 1\nwait 1e300\n", "s.txt:2: wait 1e300 is too long (at most 100000000 frames)"},
        {"frames 1e19\n", "s.txt:1: frames 1e19 is too long (at most 100000000 frames)"},
        {"wait 1666667\n", "s.txt:1: wait 1666667 is too long (at most 100000000 frames)"},
    };
    // The limit applies after conversion: 1666667 s * 60 is 100000020 frames, just over it.
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", 60, steps, error));
        EXPECT_EQ(error, c.error);
    }
}
