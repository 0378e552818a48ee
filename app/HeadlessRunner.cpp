#include "HeadlessRunner.h"

#include "AutoPlayer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/services/Analytics.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"

namespace {

constexpr double DEFAULT_SECONDS = 10;
// A level the bot plays ends well within this; past it the run counts as stuck.
constexpr double AUTOPLAY_LIMIT_SECONDS = 20 * 60;

int Fail(const std::string& reason) {
    std::cerr << "plankquiz: " << reason << "\n";
    return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// How many frames to run; -1 = until the script ends.
long FrameLimit(const Options& o) {
    if (o.frames) return *o.frames;
    if (o.seconds) return std::lround(*o.seconds * o.fps);
    if (!o.scriptPath.empty()) return -1;
    return std::lround(DEFAULT_SECONDS * o.fps);
}

// Prints the log and keeps it, so a script can expect lines in it.
class LogRecorder {
public:
    LogRecorder() {
        previous = engine::SetLogSink([this](std::string_view line) {
            std::cout << line << "\n";
            text.append(line).append("\n");
        });
    }
    ~LogRecorder() { engine::SetLogSink(previous); }
    bool Contains(const std::string& part) const { return text.find(part) != std::string::npos; }

private:
    engine::LogSink previous;
    std::string text;
};

std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

// Runs the commands due before the next frame; returns false once the script is over.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<engine::ScriptStep> steps, std::string source)
        : steps(std::move(steps)), source(std::move(source)) {}

    // False when an expectation failed; `failure` then says which.
    bool BeforeFrame(engine::World& world, const LogRecorder& log, std::string& failure) {
        while (pauseFrames == 0 && next < steps.size()) {
            const engine::ScriptStep& step = steps[next++];
            const std::string where = source + ":" + std::to_string(step.line) + ": ";
            if (step.IsPause()) {
                pauseFrames = step.frames;
                continue;
            }
            if (step.command == "expect") {
                const std::string wanted = JoinWords(step.args);
                if (log.Contains(wanted)) continue;
                failure = where + "expected \"" + wanted + "\" in the log";
                return false;
            }
            const std::string reason = (*engine::InputScript::Find(step.command))(world, step.args);
            if (!reason.empty()) engine::Log(where + reason);
        }
        return true;
    }
    void AfterFrame() {
        if (pauseFrames > 0) --pauseFrames;
    }
    bool Finished() const { return next >= steps.size() && pauseFrames == 0; }

private:
    std::vector<engine::ScriptStep> steps;
    std::string source;
    size_t next = 0;
    long pauseFrames = 0;
};

}  // namespace

int RunHeadless(const Options& o) {
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);

    // Run by the script player itself, which has the log at hand.
    engine::InputScript::Register("expect", "expect TEXT", [](engine::World&, const std::vector<std::string>&) {
        return std::string();
    });
    std::vector<engine::ScriptStep> steps;
    if (!o.scriptPath.empty()) {
        std::string text, error;
        if (!ReadFile(o.scriptPath, text)) return Fail("cannot read script " + o.scriptPath);
        if (!engine::InputScript::Parse(text, o.scriptPath, o.fps, steps, error)) return Fail(error);
    }
    ScriptPlayer script(std::move(steps), o.scriptPath);

    engine::Analytics::SetEnabled(!o.noAnalytics);
    LogRecorder log;
    engine::Random().Seed(o.seed);
    engine::World world;
    engine::InstallSceneLoader(world);
    const int sceneCount = engine::SceneCount();
    if (sceneCount <= 0) return Fail("no scenes in " + engine::AssetDir() + "/scenes");
    const int scene = o.scene ? *o.scene : engine::Settings::GetInt("Level", 0) % sceneCount;
    if (scene < 0 || scene >= sceneCount) {
        return Fail("--scene " + std::to_string(scene) + " is out of range (0 to " + std::to_string(sceneCount - 1) + ")");
    }
    // The level controller switches to the stored level's scene; a chosen
    // scene is played as that level for this run, without storing it.
    if (o.scene && engine::Settings::GetInt("Level", 0) % sceneCount != scene) engine::Settings::SetIntForRun("Level", scene);
    if (!world.LoadSceneNow(scene)) return Fail("cannot load scene " + std::to_string(scene));

    AutoPlayer* bot = nullptr;
    if (o.autoplay) bot = &world.Own(std::make_unique<AutoPlayer>(world, *o.autoplay, o.seed), {engine::FramePhase::Input});
    const long limit = bot && !o.frames && !o.seconds ? std::lround(AUTOPLAY_LIMIT_SECONDS * o.fps) : FrameLimit(o);
    const float frameTime = 1.0f / o.fps;
    for (long frame = 0; limit < 0 ? !script.Finished() : frame < limit; ++frame) {
        if (bot && bot->Finished()) break;
        std::string failure;
        if (!script.BeforeFrame(world, log, failure)) {
            std::cout.flush();
            std::cerr << "plankquiz: " << failure << "\n";
            return 1;
        }
        world.Frame(frameTime);
        script.AfterFrame();
    }

    if (bot && !bot->Finished() && !o.frames && !o.seconds) {
        engine::Log("autoplay: the level did not end within " + std::to_string(static_cast<int>(AUTOPLAY_LIMIT_SECONDS / 60)) + " minutes");
        if (o.dumpState) std::cout << engine::DumpWorld(world).dump(2) << "\n";
        return 1;
    }
    if (o.dumpState) std::cout << engine::DumpWorld(world).dump(2) << "\n";
    std::cout.flush();
    return 0;
}
