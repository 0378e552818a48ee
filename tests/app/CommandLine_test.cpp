#include <gtest/gtest.h>

#include "CommandLine.h"

TEST(CommandLine_test, ReadsEveryFlag) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--headless", "--scene", "3", "--fps", "30", "--frames", "10", "--seed", "7",
                                  "--script", "s.txt", "--dump-state", "--assets", "/a"},
                                 o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, 3);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_TRUE(o.dumpState);
    EXPECT_EQ(o.assetDir, "/a");
}

TEST(CommandLine_test, RefusesBadInputWithOneLine) {
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "x"}, "--scene needs a scene index, not 'x'"},
        {{"--scene", "-1"}, "--scene needs a scene index, not '-1'"},
        {{"--fps", "0"}, "--fps needs 1 to 1000, not '0'"},
        {{"--frames", "1.5"}, "--frames needs a frame count, not '1.5'"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds, not 'nan'"},
        {{"--seconds", "1e300"}, "--seconds 1e300 is too long (at most 100000000 frames)"},
        {{"--seconds", "1e6", "--fps", "1000"}, "--seconds 1e6 is too long (at most 100000000 frames)"},
        {{"--frames", "100000001"}, "--frames 100000001 is too long (at most 100000000 frames)"},
        {{"--scene", "4294967296"}, "--scene 4294967296 is out of range"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandLine_test, HelpListsEveryFlag) {
    const std::string help = HelpText();
    for (const char* flag : {"--headless", "--scene", "--fps", "--frames", "--seconds", "--seed", "--script",
                             "--dump-state", "--assets", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

TEST(CommandLine_test, ReadsTheDesktopExtras) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--stats", "--version"}, o, error)) << error;
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.version);
    const std::string help = HelpText();
    EXPECT_NE(help.find("--stats"), std::string::npos);
    EXPECT_NE(help.find("--version"), std::string::npos);
}
