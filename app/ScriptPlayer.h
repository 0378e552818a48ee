#pragma once
// Plays an input script (--script) frame by frame, for the headless runner and
// the window alike, and the start-up both share: which scene a run plays.
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"

namespace engine {
class World;
}

// Prints the log and keeps it, so a script can expect lines in it.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    bool Contains(const std::string& part) const { return text.find(part) != std::string::npos; }

private:
    engine::LogSink previous;
    std::string text;
};

class ScriptPlayer {
public:
    // Reads and parses the script; false with a one-line error. No path: an empty script.
    bool Load(const std::string& path, float fps, std::string& error);
    // Runs the commands due before the next frame. With a log, `expect` checks
    // it and a miss returns false with `failure` set, and `wait-for` holds the
    // script until the log holds its text (failing after ten minutes of
    // frames); without one (a window run) both are passed over.
    bool BeforeFrame(engine::World& world, const LogRecorder* log, std::string& failure);
    void AfterFrame() {
        if (pauseFrames > 0) --pauseFrames;
    }
    bool Finished() const { return next >= steps.size() && pauseFrames == 0; }
    bool Empty() const { return steps.empty(); }

private:
    std::vector<engine::ScriptStep> steps;
    std::string source;
    size_t next = 0;
    long pauseFrames = 0;
    long waitedFrames = 0;
    long waitForLimit = 0;
};

// Puts the process-wide state a play starts from back as a new process has
// it, whatever a play before left: no touch keyboard, a fresh social SDK, the
// random numbers seeded with `seed`.
void StartFreshPlay(unsigned long long seed);
// The scene a run plays: --scene, else the stored level's. A chosen scene is
// played as that level for the run, without storing it, since the level
// controller switches to the stored level's scene. -1 with `error` set.
int ChooseScene(const Options& options, std::string& error);
// The scene a run starts with: ChooseScene's, or -1 for a run of --scene-file.
// False with `error` set.
bool ChooseStartScene(const Options& options, int& scene, std::string& error);
// Builds the run's first scene into the empty `world`: the --scene-file file,
// else scene `scene` (from ChooseStartScene). False with `error` set.
bool LoadStartScene(engine::World& world, const Options& options, int scene, std::string& error);
