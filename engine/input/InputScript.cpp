/*
 * Turns a text script into a list of steps, one command per line. Waits become frame counts; other
 * names are looked up in one table shared by the whole program, so Register has to run before
 * Parse. Handlers are not called here: a step only carries the command's name and arguments.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace engine {

namespace {

struct Entry {
    std::string usage;
    ScriptHandler handler;
};

// Built on first use, so commands can be registered even during static initialisation.
std::map<std::string, Entry, std::less<>>& Commands() {
    static std::map<std::string, Entry, std::less<>> commands;
    return commands;
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    // Splits at any whitespace, so tabs and the carriage return of a Windows line ending vanish.
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// The whole word must be a number: "3s" stops at the s and fails, as do "inf", "nan" and
// negatives.
bool ReadNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value) && value >= 0;
}

}  // namespace

// Registering a name again replaces its entry.
void InputScript::Register(std::string name, std::string usage, ScriptHandler handler) {
    Commands()[std::move(name)] = Entry{std::move(usage), std::move(handler)};
}

std::vector<std::string> InputScript::Usage() {
    std::vector<std::string> lines = {"wait SECONDS", "frames N"};
    for (const auto& [name, entry] : Commands()) lines.push_back(entry.usage);
    return lines;
}

const ScriptHandler* InputScript::Find(std::string_view name) {
    const auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second.handler;
}

// Stops at the first bad line; the steps before it stay in the output.
bool InputScript::Parse(std::string_view text, std::string_view source, float fps, std::vector<ScriptStep>& steps,
                        std::string& error) {
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) continue;
        const auto fail = [&](const std::string& reason) {
            error = std::string(source) + ":" + std::to_string(lineNumber) + ": " + reason;
            return false;
        };
        ScriptStep step;
        step.line = lineNumber;
        if (words[0] == "wait" || words[0] == "frames") {
            double amount = 0;
            if (words.size() != 2 || !ReadNumber(words[1], amount)) {
                return fail(words[0] == "wait" ? "wait needs a number of seconds" : "frames needs a number of frames");
            }
            // At 60 fps "wait 0.5" gives 30 frames, and "wait 0.01" gives 0.6, rounded to 1.
            const double frames = words[0] == "wait" ? amount * fps : amount;
            // Compared as a double, before lround could meet a value too large for its result.
            if (frames > static_cast<double>(MAX_SCRIPT_FRAMES)) {
                return fail(words[0] + " " + words[1] + " is too long (at most " + std::to_string(MAX_SCRIPT_FRAMES) +
                            " frames)");
            }
            step.frames = std::lround(frames);
            steps.push_back(step);
            continue;
        }
        if (!Find(words[0])) return fail("unknown command '" + words[0] + "'");
        step.command = words[0];
        step.args.assign(words.begin() + 1, words.end());
        steps.push_back(std::move(step));
    }
    return true;
}

}  // namespace engine
