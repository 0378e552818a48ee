/*
 * Calls ParseCommandLine directly, without starting the game: a vector of arguments goes in, and a
 * filled Options or a one-line error comes out. Each case begins with a fresh Options, so nothing
 * carries over from the case before. Errors are compared as whole strings, which means that
 * rewording a message in the parser also means changing its row here. HelpText and
 * CommandLineFlags are held against the same parser, so the printed help and the accepted flags
 * stay in step.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

TEST(CommandLine_test, ReadsEveryFlag) {
    Options o;
    std::string error;
    // --plays 3 passes only because --headless is in the same list; without it the parser refuses
    // more than one play.
    ASSERT_TRUE(ParseCommandLine({"--headless", "--scene", "3", "--fps", "30", "--frames", "10", "--seed", "7",
                                  "--script", "s.txt", "--dump-state", "--assets", "/a", "--linger", "8", "--profiles",
                                  "1.0 random,0.5 random", "--plays", "3"},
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
    EXPECT_EQ(o.linger, 8);
    // The list is split at commas alone, so the blank inside a profile's name survives.
    EXPECT_EQ(o.balanceProfiles, (std::vector<std::string>{"1.0 random", "0.5 random"}));
    EXPECT_EQ(o.plays, 3);
    EXPECT_EQ(Options().linger, 2) << "two seconds on the end page by default";
}

TEST(CommandLine_test, RefusesBadInputWithOneLine) {
    // The frame limit applies to the product of time and rate: 1e6 seconds at 1000 fps is
    // 1,000,000,000 frames, ten times the limit. --fps comes second in that row, so the check must
    // wait until the whole list is read. Scene 4294967296 is 2^32, which would turn into scene 0
    // if it were cut to 32 bits.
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
        {{"--linger", "-1"}, "--linger needs a number of seconds, not '-1'"},
        {{"--seconds", "1e300"}, "--seconds 1e300 is too long (at most 100000000 frames)"},
        {{"--window-size", "800"}, "--window-size needs WIDTHxHEIGHT, each 100 to 8192, not '800'"},
        {{"--window-size", "20x9000"}, "--window-size needs WIDTHxHEIGHT, each 100 to 8192, not '20x9000'"},
        {{"--seconds", "1e6", "--fps", "1000"}, "--seconds 1e6 is too long (at most 100000000 frames)"},
        {{"--frames", "100000001"}, "--frames 100000001 is too long (at most 100000000 frames)"},
        {{"--scene", "4294967296"}, "--scene 4294967296 is out of range"},
        {{"--profiles", "1.0 random,"}, "--profiles needs names between its commas, not '1.0 random,'"},
        {{"--profiles", ",0"}, "--profiles needs names between its commas, not ',0'"},
        {{"--plays", "0"}, "--plays needs 1 to 100, not '0'"},
        {{"--plays", "2"}, "--plays plays a headless run again; add --headless"},
        {{"--scene-file"}, "--scene-file needs a value"},
        {{"--scene-file", "s.json", "--scene", "2"}, "--scene and --scene-file both name the scene to load; give one"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, o, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

// The parser's own list drives --help, so a new flag cannot be left out of it:
// every listed flag parses, and its help line shows it with its value.
TEST(CommandLine_test, HelpListsEveryFlagTheParserReads) {
    const std::string help = HelpText();
    for (const CommandLineFlag& flag : CommandLineFlags()) {
        EXPECT_FALSE(flag.help.empty()) << flag.name;
        // The line break and two blanks tie the flag to the start of a help line, and the blank
        // added in the search stops a longer word from passing for it.
        const std::string head = "\n  " + flag.name + (flag.value.empty() ? "" : " " + flag.value);
        EXPECT_NE(help.find(head + " "), std::string::npos) << flag.name << " in:\n" << help;
        // Each flag is parsed alone, so one that cannot stand without a second flag fails here. A
        // placeholder that opens with a bracket gets no value, and its flag has to parse bare.
        std::vector<std::string> args{flag.name};
        // A value each placeholder accepts: a number, or one of the bot's answer choices.
        if (!flag.value.empty() && flag.value[0] != '[') args.push_back(flag.value == "CHOICE" ? "longest" : flag.value == "WxH" ? "800x600" : "1");
        Options o;
        std::string error;
        EXPECT_TRUE(ParseCommandLine(args, o, error)) << flag.name << ": " << error;
    }
    // The loop above checks only what the list holds and would pass on an empty one; these names
    // are written out so that losing one is noticed.
    for (const char* flag : {"--screenshot", "--autoplay", "--check-scene", "--no-analytics", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

TEST(CommandLine_test, ReadsTheDesktopExtras) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--stats", "--version", "--fullscreen", "--screenshot", "shot.png", "-h"}, o, error))
        << error;
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.version);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_TRUE(o.help);
}

TEST(CommandLine_test, AutoplayTakesAnOptionalProbability) {
    // The word after --autoplay is its probability unless it is a flag: in the last row --headless
    // is left for the parser to read by itself, and the probability stays at 0.8.
    const struct {
        std::vector<std::string> args;
        float autoplay;
        bool headless;
    } cases[] = {
        {{"--autoplay"}, 0.8f, false},
        {{"--autoplay", "0.25"}, 0.25f, false},
        {{"--autoplay", "--headless"}, 0.8f, true},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(c.args, o, error)) << error;
        EXPECT_EQ(o.autoplay, c.autoplay) << c.args.size();
        EXPECT_EQ(o.headless, c.headless);
    }
    Options o;
    std::string error;
    EXPECT_FALSE(ParseCommandLine({"--autoplay", "2"}, o, error));
    EXPECT_EQ(error, "--autoplay needs a probability from 0 to 1, not '2'");
}
