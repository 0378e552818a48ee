#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

bool ReadLong(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool ReadDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

}  // namespace

std::string HelpText() {
    return "usage: plankquiz [options]\n"
           "  --headless         run without a window at a fixed simulated frame rate\n"
           "  --fullscreen       open the game window fullscreen (F11 toggles)\n"
           "  --scene N          load scene N (default: the scene of the stored level)\n"
           "  --fps F            simulated frames per second (default 60)\n"
           "  --frames N         stop after N frames\n"
           "  --seconds S        stop after S simulated seconds\n"
           "                     (with neither: until the script ends, or 10 seconds without one)\n"
           "  --seed N           seed of the run's random numbers (default 1)\n"
           "  --script FILE      input commands, one a line ('#' comments)\n"
           "  --dump-state       print a JSON summary of the scene at the end\n"
           "  --assets DIR       read assets from DIR instead of the built-in folder\n"
           "  --autoplay [P]     a bot plays the level until it ends, right with probability P\n"
           "                     (default 0.8); the run stops on the succeeded or failed page\n"
           "  --answer CHOICE    the bot's right answer: random (default), longest or shortest\n"
           "  --balance [SEEDS]  play every level with every bot profile for SEEDS seeds (default 50)\n"
           "                     on every core and print the balance table (Markdown)\n"
           "  --jobs N           processes --balance uses at once (default: one per core)\n"
           "  --no-analytics     send no analytics events (none reach analytics.jsonl)\n"
           "  --check-bank FILE  list every problem of a question bank file; exit 1 if any\n"
           "  --check-scene N    check the course of scene N (or all); exit 1 on any problem\n"
           "  --stats            at exit, print frame times, start-up time and peak memory (window only)\n"
           "  --version          print the version and exit\n"
           "  --help             show this text\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error) {
    const auto fail = [&](std::string reason) {
        error = std::move(reason);
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return fail(flag + " needs a value");
            out = args[++i];
            return true;
        };
        std::string text;
        long number = 0;
        double real = 0;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--screenshot") {
            if (!value(options.screenshotPath)) return false;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else if (flag == "--stats") {
            options.stats = true;
        } else if (flag == "--dump-state") {
            options.dumpState = true;
        } else if (flag == "--scene") {
            if (!value(text)) return false;
            if (!ReadLong(text, number) || number < 0) return fail("--scene needs a scene index, not '" + text + "'");
            options.scene = static_cast<int>(number);
        } else if (flag == "--fps") {
            if (!value(text)) return false;
            if (!ReadDouble(text, real) || real < 1 || real > 1000) return fail("--fps needs 1 to 1000, not '" + text + "'");
            options.fps = static_cast<float>(real);
        } else if (flag == "--frames") {
            if (!value(text)) return false;
            if (!ReadLong(text, number) || number < 0) return fail("--frames needs a frame count, not '" + text + "'");
            options.frames = number;
        } else if (flag == "--seconds") {
            if (!value(text)) return false;
            if (!ReadDouble(text, real) || real < 0) return fail("--seconds needs a number of seconds, not '" + text + "'");
            options.seconds = real;
        } else if (flag == "--seed") {
            if (!value(text)) return false;
            if (!ReadLong(text, number)) return fail("--seed needs an integer, not '" + text + "'");
            options.seed = static_cast<unsigned long long>(number);
        } else if (flag == "--script") {
            if (!value(options.scriptPath)) return false;
        } else if (flag == "--assets") {
            if (!value(options.assetDir)) return false;
        } else if (flag == "--autoplay") {
            options.autoplay = 0.8f;
            if (i + 1 < args.size() && ReadDouble(args[i + 1], real)) {
                ++i;
                if (real < 0 || real > 1) return fail("--autoplay needs a probability from 0 to 1, not '" + args[i] + "'");
                options.autoplay = static_cast<float>(real);
            }
        } else if (flag == "--answer") {
            if (!value(text)) return false;
            if (!ParseAnswerChoice(text, options.answerChoice)) return fail("--answer needs random, longest or shortest, not '" + text + "'");
        } else if (flag == "--balance") {
            options.balanceSeeds = 50;
            if (i + 1 < args.size() && ReadLong(args[i + 1], number)) {
                ++i;
                if (number < 1 || number > 10000) return fail("--balance needs 1 to 10000 seeds, not '" + args[i] + "'");
                options.balanceSeeds = static_cast<int>(number);
            }
        } else if (flag == "--jobs") {
            if (!value(text)) return false;
            if (!ReadLong(text, number) || number < 1 || number > 1024) return fail("--jobs needs 1 to 1024, not '" + text + "'");
            options.jobs = static_cast<int>(number);
        } else if (flag == "--no-analytics") {
            options.noAnalytics = true;
        } else if (flag == "--check-scene") {
            if (!value(options.checkScene)) return false;
        } else if (flag == "--check-bank") {
            if (!value(options.checkBankPath)) return false;
        } else {
            return fail("unknown option '" + flag + "' (see --help)");
        }
    }
    return true;
}

bool ParseMainArguments(int argc, char** argv, Options& options) {
    std::string error;
    if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) return true;
    std::cerr << "plankquiz: " << error << "\n";
    return false;
}
