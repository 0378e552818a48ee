#pragma once
// The command line of plankquiz.
#include <optional>
#include <string>
#include <vector>

#include "AutoPlayer.h"

struct Options {
    bool headless = false;
    // The desktop window starts fullscreen (F11 switches at any time).
    bool fullscreen = false;
    // The desktop window's size in screen coordinates (default the phone-shaped 540 x 960).
    int windowWidth = 540;
    int windowHeight = 960;
    // Set: the desktop game saves the window as this PNG after --seconds real
    // seconds (or --frames frames; 3 seconds with neither) and exits.
    std::string screenshotPath;
    bool help = false;
    bool version = false;
    // The desktop game prints frame times, start-up time and peak memory at exit.
    bool stats = false;
    bool dumpState = false;
    // Scene to load; unset = the stored level's scene.
    std::optional<int> scene;
    // Set: load this scene file instead of a scene of the build list (the
    // samples in assets/scenes/samples/).
    std::string sceneFile;
    float fps = 60;
    std::optional<long> frames;
    std::optional<double> seconds;
    // Unset: seed 1 for a reproducible run.
    unsigned long long seed = 1;
    std::string scriptPath;
    std::string assetDir;
    bool noAnalytics = false;
    // Set: a bot plays the level, answering right with this probability.
    std::optional<float> autoplay;
    // With autoplay: simulated seconds the run goes on after the first end page.
    double linger = 2;
    // Headless: the run is played this many times over in one process, each
    // play from a fresh world and the same seed (--plays).
    int plays = 1;
    // Which accepted answer the bot types when it answers right.
    AnswerChoice answerChoice = AnswerChoice::Random;
    // Above 0: play every level with every bot profile for this many seeds
    // and print the balance table (--balance).
    int balanceSeeds = 0;
    // Processes the balance run uses at once; 0 = one per core.
    int jobs = 0;
    // The balance profiles to play, by name ("1.0 random", "0.5 random"...);
    // empty = every profile.
    std::vector<std::string> balanceProfiles;
    // Set: check this question bank file and exit.
    std::string checkBankPath;
    // Set: check this level scene's course ("all" for every one) and exit.
    std::string checkScene;
};

// One flag of the command line, as --help shows it.
struct CommandLineFlag {
    std::string name;
    // What follows the flag in --help ("N", "FILE", "[P]"); empty for a switch.
    std::string value;
    // Its --help text; a '\n' starts another line.
    std::string help;
};

// Every flag the parser reads, in --help's order.
const std::vector<CommandLineFlag>& CommandLineFlags();
// Parses argv; on failure returns false with a one-line reason in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error);
// The same for main()'s arguments; false after printing why they do not parse.
bool ParseMainArguments(int argc, char** argv, Options& options);
// The text that --help prints, made from CommandLineFlags().
std::string HelpText();
