#pragma once
// Input scripts for headless runs: one command a line, '#' starts a comment.
//   wait SECONDS     let simulated time pass
//   frames N         let N frames pass
//   <command> ARGS   a command registered by the game (key presses, typing, taps...)
// Commands run just before the next frame, at its input step, in file order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The longest pause a script or a run may ask for: 100 million frames (about
// 19 days at 60 fps). Anything longer is a typing mistake, and a count past
// the range of `long` would not convert.
constexpr long MAX_SCRIPT_FRAMES = 100000000;

// Runs a registered command; returns "" on success or the reason it failed.
using ScriptHandler = std::function<std::string(World& world, const std::vector<std::string>& args)>;

struct ScriptStep {
    int line = 0;
    // "wait" and "frames" become a frame count; everything else is a command.
    long frames = 0;
    std::string command;
    std::vector<std::string> args;
    bool IsPause() const { return command.empty(); }
};

class InputScript {
public:
    // Registers a command for every script; a later registration replaces an earlier one.
    static void Register(std::string name, std::string usage, ScriptHandler handler);
    // Every registered command's usage line, sorted by name.
    static std::vector<std::string> Usage();
    static const ScriptHandler* Find(std::string_view name);

    // Parses script text; on failure returns false and sets `error` to "source:line: reason".
    // `fps` turns waits into frame counts (rounded to the nearest frame).
    static bool Parse(std::string_view text, std::string_view source, float fps, std::vector<ScriptStep>& steps,
                      std::string& error);
};

}  // namespace engine
