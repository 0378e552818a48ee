/*
 * Turns the argument list into Options by way of one table of flags. ParseCommandLine walks the
 * arguments with an ArgCursor, finds each flag's row in FlagTable and lets the row's reader take
 * the value that follows, if there is one. A reader that fails leaves its reason in the cursor,
 * and the first failure ends the parse. Rules that join two flags are tested after the walk, so
 * they hold in whatever order the flags came. HelpText is built from the same table.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <utility>

#include "engine/input/InputScript.h"

namespace {

// The number must fill the text to its end: "12" passes, "12x" stops at the x and fails. strtol
// skips leading blanks and takes a sign, so "-5" passes and callers test the range themselves. The
// value may be overwritten even when the result is false.
bool ReadLong(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise be taken for one of this number.
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

std::string MostFrames() { return " (at most " + std::to_string(engine::MAX_SCRIPT_FRAMES) + " frames)"; }

bool ReadDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", and turns "1e999" into infinity. Rejecting them here
    // matters to the callers' range tests: a NaN would pass both real < 0 and real > 1 as not out
    // of range.
    return *end == '\0' && std::isfinite(value);
}

// Walks the arguments for the flag readers; a reader that fails leaves its
// one-line reason in `error`.
struct ArgCursor {
    explicit ArgCursor(const std::vector<std::string>& all) : args(all) {}

    // A reference, so the argument list must outlive the cursor.
    const std::vector<std::string>& args;
    // Stands on the flag while its reader starts and on the last argument taken when it returns;
    // the loop in ParseCommandLine then steps past that.
    size_t index = 0;
    std::string error;

    const std::string& Flag() const { return args[index]; }
    // Returns false so that a reader can store its reason and leave in one statement.
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }
    // The flag's value: the next argument.
    bool Value(std::string& out) {
        if (index + 1 >= args.size()) return Fail(Flag() + " needs a value");
        // Takes the next argument whatever it looks like: "--script --stats" makes "--stats" the
        // file name. From here on Flag() returns the value, not the flag.
        out = args[++index];
        return true;
    }
    // The next argument when it reads as a number, else nothing is taken.
    bool OptionalNumber(double& out) {
        // In "--autoplay --stats" the second word is no number, so the index stays and the main
        // loop reads it as a flag. The failed attempt may still write to out, which is why callers
        // put their default into Options beforehand and ignore out on false.
        if (index + 1 >= args.size() || !ReadDouble(args[index + 1], out)) return false;
        ++index;
        return true;
    }
};

using FlagReader = std::function<bool(ArgCursor&, Options&)>;

// Ties the part shown in --help to the reader that parses the flag. The constructor's default
// argument lets a table row leave out the alias.
struct FlagEntry {
    FlagEntry(CommandLineFlag shown, FlagReader reader, std::string otherName = {})
        : flag(std::move(shown)), read(std::move(reader)), alias(std::move(otherName)) {}

    CommandLineFlag flag;
    FlagReader read;
    // Another spelling the parser takes, not shown in --help.
    std::string alias;
};

// The pointer to member lets one function serve each plain on/off option; the reader takes no
// argument and cannot fail.
FlagReader Switch(bool Options::*field) {
    return [field](ArgCursor&, Options& o) {
        o.*field = true;
        return true;
    };
}

// Stores the text unchecked; when a flag is repeated, the last value stays.
FlagReader Text(std::string Options::*field) {
    return [field](ArgCursor& at, Options& o) { return at.Value(o.*field); };
}

// A whole number from 1 to `most` into `field`.
FlagReader Count(int Options::*field, long most) {
    return [field, most](ArgCursor& at, Options& o) {
        // Copied before Value moves the cursor, or the message would name the value in place of
        // the flag. "--jobs 0" then gives "--jobs needs 1 to 1024, not '0'".
        const std::string flag = at.Flag();
        std::string text;
        long number = 0;
        if (!at.Value(text)) return false;
        if (!ReadLong(text, number) || number < 1 || number > most) {
            return at.Fail(flag + " needs 1 to " + std::to_string(most) + ", not '" + text + "'");
        }
        o.*field = static_cast<int>(number);
        return true;
    };
}

bool ReadScene(ArgCursor& at, Options& o) {
    std::string text;
    long number = 0;
    if (!at.Value(text)) return false;
    if (!ReadLong(text, number) || number < 0) return at.Fail("--scene needs a scene index, not '" + text + "'");
    // Where long is wider than int, 3000000000 gets through ReadLong and would change its value in
    // the cast below.
    if (number > INT_MAX) return at.Fail("--scene " + text + " is out of range");
    o.scene = static_cast<int>(number);
    return true;
}

bool ReadFps(ArgCursor& at, Options& o) {
    std::string text;
    double real = 0;
    if (!at.Value(text)) return false;
    if (!ReadDouble(text, real) || real < 1 || real > 1000) return at.Fail("--fps needs 1 to 1000, not '" + text + "'");
    o.fps = static_cast<float>(real);
    return true;
}

bool ReadFrames(ArgCursor& at, Options& o) {
    std::string text;
    long number = 0;
    if (!at.Value(text)) return false;
    if (!ReadLong(text, number) || number < 0) return at.Fail("--frames needs a frame count, not '" + text + "'");
    if (number > engine::MAX_SCRIPT_FRAMES) return at.Fail("--frames " + text + " is too long" + MostFrames());
    o.frames = number;
    return true;
}

bool ReadSeconds(ArgCursor& at, Options& o) {
    std::string text;
    double real = 0;
    if (!at.Value(text)) return false;
    // Tests the sign alone; the upper limit depends on the frame rate, which a later flag may
    // still set, so ParseCommandLine applies it at the end.
    if (!ReadDouble(text, real) || real < 0) return at.Fail("--seconds needs a number of seconds, not '" + text + "'");
    o.seconds = real;
    return true;
}

bool ReadLinger(ArgCursor& at, Options& o) {
    std::string text;
    double real = 0;
    if (!at.Value(text)) return false;
    if (!ReadDouble(text, real) || real < 0) return at.Fail("--linger needs a number of seconds, not '" + text + "'");
    o.linger = real;
    return true;
}

bool ReadAnswerChoice(ArgCursor& at, Options& o) {
    std::string text;
    if (!at.Value(text)) return false;
    if (!ParseAnswerChoice(text, o.answerChoice)) return at.Fail("--answer needs random, longest or shortest, not '" + text + "'");
    return true;
}

bool ReadBalance(ArgCursor& at, Options& o) {
    // Set before looking for a number, so "--balance --jobs 4" keeps 50 seeds.
    o.balanceSeeds = 50;
    double real = 0;
    if (!at.OptionalNumber(real)) return true;
    // Read as a real number, so "1e3" means 1000 seeds while 2.5 is rejected by the comparison
    // with its floor. OptionalNumber has moved the cursor by now, so Flag() in the message is the
    // value.
    if (real < 1 || real > 10000 || real != std::floor(real)) {
        return at.Fail("--balance needs 1 to 10000 seeds, not '" + at.Flag() + "'");
    }
    o.balanceSeeds = static_cast<int>(real);
    return true;
}

bool ReadProfiles(ArgCursor& at, Options& o) {
    std::string text;
    if (!at.Value(text)) return false;
    // A repeated --profiles replaces the earlier list. Whether the names exist is tested later, in
    // ChooseProfiles.
    o.balanceProfiles.clear();
    size_t from = 0;
    // The bound includes text.size() so that an empty last name is noticed. "a,b" gives a, then b,
    // and ends with from at 4; "a," comes back with from at 2, where comma equals from, and fails.
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        if (comma == from) return at.Fail("--profiles needs names between its commas, not '" + text + "'");
        o.balanceProfiles.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return true;
}

bool ReadWindowSize(ArgCursor& at, Options& o) {
    std::string text;
    if (!at.Value(text)) return false;
    const size_t cut = text.find('x');
    long width = 0, height = 0;
    // The order of the tests matters: without an x the cut is npos and must not reach substr, and
    // the sizes are compared once both are read. "1280x720" splits into 1280 and 720; in "1x2x3"
    // the rest "2x3" is no number.
    if (cut == std::string::npos || !ReadLong(text.substr(0, cut), width) || !ReadLong(text.substr(cut + 1), height) ||
        width < 100 || height < 100 || width > 8192 || height > 8192) {
        return at.Fail("--window-size needs WIDTHxHEIGHT, each 100 to 8192, not '" + text + "'");
    }
    o.windowWidth = static_cast<int>(width);
    o.windowHeight = static_cast<int>(height);
    return true;
}

bool ReadSeed(ArgCursor& at, Options& o) {
    std::string text;
    long number = 0;
    if (!at.Value(text)) return false;
    if (!ReadLong(text, number)) return at.Fail("--seed needs an integer, not '" + text + "'");
    // A negative seed wraps around to a large unsigned one, so -1 becomes the greatest value and
    // is still repeatable.
    o.seed = static_cast<unsigned long long>(number);
    return true;
}

bool ReadAutoplay(ArgCursor& at, Options& o) {
    // Gives the option a value even when no probability follows. A number outside 0 to 1, as in
    // "--autoplay 2", is an error and is not left for the main loop.
    o.autoplay = 0.8f;
    double real = 0;
    if (!at.OptionalNumber(real)) return true;
    if (real < 0 || real > 1) return at.Fail("--autoplay needs a probability from 0 to 1, not '" + at.Flag() + "'");
    o.autoplay = static_cast<float>(real);
    return true;
}

// The parser reads exactly these flags, and --help lists exactly these.
const std::vector<FlagEntry>& FlagTable() {
    // Built on the first call and constant afterwards, so the pointers FindFlag returns stay
    // valid. The rows appear in --help in this order, and a line break inside a help text starts a
    // new indented line there.
    static const std::vector<FlagEntry> table = {
        {{"--headless", "", "run without a window at a fixed simulated frame rate"}, Switch(&Options::headless)},
        {{"--fullscreen", "", "open the game window fullscreen (F11 toggles)"}, Switch(&Options::fullscreen)},
        {{"--scene", "N", "load scene N (default: the scene of the stored level)"}, ReadScene},
        {{"--scene-file", "FILE", "load this scene file instead, e.g. a sample of\nassets/scenes/samples/"},
         Text(&Options::sceneFile)},
        {{"--fps", "F", "simulated frames per second (default 60)"}, ReadFps},
        {{"--frames", "N", "stop after N frames"}, ReadFrames},
        {{"--seconds", "S",
          "stop after S simulated seconds\n(with neither: until the script ends, or 10 seconds without one)"},
         ReadSeconds},
        {{"--seed", "N", "seed of the run's random numbers (default 1)"}, ReadSeed},
        {{"--script", "FILE", "input commands, one a line ('#' comments)"}, Text(&Options::scriptPath)},
        {{"--dump-state", "", "print a JSON summary of the scene at the end"}, Switch(&Options::dumpState)},
        {{"--assets", "DIR", "read assets from DIR instead of the built-in folder"}, Text(&Options::assetDir)},
        {{"--autoplay", "[P]",
          "a bot plays the level until it ends, right with probability P\n"
          "(default 0.8); the run stops on the succeeded or failed page"},
         ReadAutoplay},
        {{"--answer", "CHOICE", "the bot's right answer: random (default), longest or shortest"}, ReadAnswerChoice},
        {{"--balance", "[SEEDS]",
          "play every level with every bot profile for SEEDS seeds (default 50)\non every core and print the balance table (Markdown)"},
         ReadBalance},
        {{"--jobs", "N", "processes --balance uses at once (default: one per core)"}, Count(&Options::jobs, 1024)},
        {{"--profiles", "A,B", "the --balance profiles to play, by their names in the table\n(default: all eight)"},
         ReadProfiles},
        {{"--linger", "S", "with --autoplay, go on S simulated seconds after the first end\npage before stopping (default 2)"},
         ReadLinger},
        {{"--plays", "N",
          "headless: play the run N times over in one process, each play from a\nfresh world and the same seed (default 1)"},
         Count(&Options::plays, 100)},
        {{"--no-analytics", "", "send no analytics events (none reach analytics.jsonl)"}, Switch(&Options::noAnalytics)},
        {{"--check-bank", "FILE", "list every problem of a question bank file; exit 1 if any"},
         Text(&Options::checkBankPath)},
        {{"--check-scene", "N", "check the course of scene N (or all); exit 1 on any problem"},
         Text(&Options::checkScene)},
        {{"--window-size", "WxH", "the window's size, e.g. 1280x720 (default 540x960)"}, ReadWindowSize},
        {{"--screenshot", "FILE",
          "save the window as a PNG after --seconds real seconds (default 3)\nor --frames frames, and exit (window only)"},
         Text(&Options::screenshotPath)},
        {{"--stats", "", "at exit, print frame times, start-up time and peak memory\n(headless: frame times, on stderr)"},
         Switch(&Options::stats)},
        {{"--version", "", "print the version and exit"}, Switch(&Options::version)},
        {{"--help", "", "show this text"}, Switch(&Options::help), "-h"},
    };
    return table;
}

const FlagEntry* FindFlag(const std::string& name) {
    for (const FlagEntry& entry : FlagTable()) {
        // Without the test for an empty alias, an empty argument would match the first row that
        // has none.
        if (entry.flag.name == name || (!entry.alias.empty() && entry.alias == name)) return &entry;
    }
    return nullptr;
}

}  // namespace

const std::vector<CommandLineFlag>& CommandLineFlags() {
    // Copies the visible half of each row once; readers and aliases stay inside this file.
    static const std::vector<CommandLineFlag> flags = [] {
        std::vector<CommandLineFlag> out;
        for (const FlagEntry& entry : FlagTable()) out.push_back(entry.flag);
        return out;
    }();
    return flags;
}

std::string HelpText() {
    // Help texts start in this column; a longer flag pushes its text to the next line.
    constexpr size_t TEXT_COLUMN = 21;
    std::string text = "usage: plankquiz [options]\n";
    for (const CommandLineFlag& flag : CommandLineFlags()) {
        std::string head = "  " + flag.name + (flag.value.empty() ? "" : " " + flag.value);
        // At least two blanks must separate flag and text: "  --window-size WxH" has 19 characters
        // and just fits, while a head of 20 would push its text to the next line.
        head = head.size() + 2 <= TEXT_COLUMN ? head + std::string(TEXT_COLUMN - head.size(), ' ')
                                              : head + "\n" + std::string(TEXT_COLUMN, ' ');
        size_t start = 0;
        // Runs once per line of help. On the last line find gives npos, substr takes the rest and
        // the loop ends; later lines get blanks in place of the flag.
        for (size_t end = flag.help.find('\n'); ; end = flag.help.find('\n', start)) {
            text += head + flag.help.substr(start, end == std::string::npos ? end : end - start) + "\n";
            if (end == std::string::npos) break;
            start = end + 1;
            head = std::string(TEXT_COLUMN, ' ');
        }
    }
    return text;
}

// On false, options keeps whatever the flags before the failing one have written, so the caller
// should not use it.
bool ParseCommandLine(const std::vector<std::string>& args, Options& options, std::string& error) {
    ArgCursor at(args);
    std::string secondsText;
    for (; at.index < args.size(); ++at.index) {
        // Keeps the number as it was typed for the length message below, since Options holds just
        // the converted value.
        if (at.Flag() == "--seconds" && at.index + 1 < args.size()) secondsText = args[at.index + 1];
        const FlagEntry* entry = FindFlag(at.Flag());
        if (!entry) at.Fail("unknown option '" + at.Flag() + "' (see --help)");
        // The test for a missing entry comes first, so an unknown flag ends here with the reason
        // set above and no reader is called through a null pointer.
        if (!entry || !entry->read(at, options)) {
            error = at.error;
            return false;
        }
    }
    // The scene is tested for being present, not for its value, so "--scene 0" also conflicts with
    // a scene file.
    if (options.scene && !options.sceneFile.empty()) {
        error = "--scene and --scene-file both name the scene to load; give one";
        return false;
    }
    if (options.plays > 1 && !options.headless) {
        error = "--plays plays a headless run again; add --headless";
        return false;
    }
    // Checked once the frame rate is known, whatever the order of the flags.
    if (options.seconds && *options.seconds * options.fps > static_cast<double>(engine::MAX_SCRIPT_FRAMES)) {
        error = "--seconds " + secondsText + " is too long" + MostFrames();
        return false;
    }
    return true;
}

bool ParseMainArguments(int argc, char** argv, Options& options) {
    std::string error;
    // Skips argv[0], the program's name, so argc must be at least 1.
    if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) return true;
    std::cerr << "plankquiz: " << error << "\n";
    return false;
}
