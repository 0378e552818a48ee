/*
 * Runs the steps of an input script against a world, and chooses and builds the scene a run begins
 * with. Load turns the text into steps, BeforeFrame carries them out until a pause or an unmet
 * wait gives the frame back, and AfterFrame counts the pause down, so the two must be called
 * around each frame. LogRecorder collects the log that `expect` and `wait-for` search. For the
 * start scene, ChooseStartScene comes first and its number goes to LoadStartScene.
 */
#include "ScriptPlayer.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "engine/core/TextFile.h"
#include "engine/input/KeyboardBridge.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchKeyboard.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/services/SocialSdk.h"
#include "level/StoredLevel.h"

namespace {

// A `wait-for` gives up after this much simulated time.
constexpr float WAIT_FOR_LIMIT_SECONDS = 600;

std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

using Args = std::vector<std::string>;

// What the window's callbacks report, for scripts: focus changes, typed
// characters and pressed keys reach the game as the window sends them.
std::string WindowFocus(bool focused) {
    // The keyboard bridge hears only of lost focus, while the social SDK is told of both changes.
    if (!focused) engine::KeyboardBridge::FocusLost();
    engine::SocialSdk::NotifyGameShown(focused);
    return "";
}

std::string WindowKey(engine::World& world, const Args& args) {
    // A wrong number of arguments is treated like an unknown key name, so both end in the same
    // message.
    const engine::Key key = args.size() == 1 ? engine::KeyFromName(args[0].c_str()) : engine::Key::None;
    if (key == engine::Key::None) return "window-key needs one key name (Return, Backspace, Escape...)";
    engine::Keys(&world).Press(key);
    engine::KeyboardBridge::KeyPressed(key);
    engine::Keys(&world).Release(key);
    return "";
}

// Registered once for every script: the players handle `expect` themselves.
[[maybe_unused]] const bool commandsRegistered = [] {
    using engine::InputScript;
    // These two handlers do nothing, because BeforeFrame deals with both names before it looks up
    // a command. Registering them puts them in the list of known commands.
    InputScript::Register("expect", "expect TEXT", [](engine::World&, const Args&) { return std::string(); });
    InputScript::Register("wait-for", "wait-for TEXT", [](engine::World&, const Args&) { return std::string(); });
    InputScript::Register("focus-lost", "focus-lost", [](engine::World&, const Args&) { return WindowFocus(false); });
    InputScript::Register("focus-gained", "focus-gained", [](engine::World&, const Args&) { return WindowFocus(true); });
    InputScript::Register("window-type", "window-type TEXT", [](engine::World&, const Args& args) {
        for (char c : JoinWords(args)) engine::KeyboardBridge::Character(std::string(1, c));
        return std::string();
    });
    InputScript::Register("window-key", "window-key KEY", WindowKey);
    return true;
}();

}  // namespace

LogRecorder::LogRecorder() {
    // The sink holds a pointer to this recorder, which is why the class can't be copied and why
    // the destructor puts the earlier sink back. Nested recorders must end in reverse order.
    previous = engine::SetLogSink([this](std::string_view line) {
        std::cout << line << "\n";
        text.append(line).append("\n");
    });
}

LogRecorder::~LogRecorder() { engine::SetLogSink(previous); }

bool ScriptPlayer::Load(const std::string& path, float fps, std::string& error) {
    if (path.empty()) return true;
    std::string text, why;
    const engine::TextFileStatus status = engine::ReadTextFile(path, text, why);
    if (status != engine::TextFileStatus::Read) {
        // A missing script is named alone; a folder or a device says what it is.
        error = "cannot read script " + (status == engine::TextFileStatus::Missing ? path : why);
        return false;
    }
    source = path;
    // The limit is kept in frames, so it follows simulated time and not the clock: at 60 fps it is
    // 600 * 60 = 36000 frames.
    waitForLimit = std::lround(WAIT_FOR_LIMIT_SECONDS * fps);
    return engine::InputScript::Parse(text, path, fps, steps, error);
}

bool ScriptPlayer::BeforeFrame(engine::World& world, const LogRecorder* log, std::string& failure) {
    // Runs as many steps as are due in one go; only a pause, an unmet wait or a failure ends the
    // loop early.
    while (pauseFrames == 0 && next < steps.size()) {
        const engine::ScriptStep& step = steps[next++];
        const std::string where = source + ":" + std::to_string(step.line) + ": ";
        if (step.IsPause()) {
            // A pause of 3 lets three frames pass: AfterFrame counts 3, 2, 1, 0, and the next step
            // runs before the fourth frame.
            pauseFrames = step.frames;
            continue;
        }
        if (step.command == "wait-for") {
            const std::string wanted = JoinWords(step.args);
            // Searches everything recorded so far, so a line logged before this step was reached
            // also satisfies it.
            if (!log || log->Contains(wanted)) {
                // Cleared so that the next `wait-for` gets the full limit.
                waitedFrames = 0;
                continue;
            }
            if (++waitedFrames > waitForLimit) {
                failure = where + "waited in vain for \"" + wanted + "\" in the log";
                return false;
            }
            // The step was already passed when it was read. Stepping back makes the next frame try
            // it again, and returning holds all later steps until then.
            --next;
            return true;
        }
        if (step.command == "expect") {
            const std::string wanted = JoinWords(step.args);
            if (!log || log->Contains(wanted)) continue;
            failure = where + "expected \"" + wanted + "\" in the log";
            return false;
        }
        const std::string reason = (*engine::InputScript::Find(step.command))(world, step.args);
        // A command that could not act is only logged, with its script line, and the script goes
        // on; a failed `expect` or `wait-for` ends it.
        if (!reason.empty()) engine::Log(where + reason);
    }
    return true;
}

int ChooseScene(const Options& o, std::string& error) {
    const int sceneCount = engine::SceneCount();
    if (sceneCount <= 0) {
        error = "no scenes in " + engine::AssetDir() + "/scenes";
        return -1;
    }
    const int scene = o.scene ? *o.scene : SceneOfLevel(StoredLevel(), sceneCount);
    if (scene < 0 || scene >= sceneCount) {
        error = "--scene " + std::to_string(scene) + " is out of range (0 to " + std::to_string(sceneCount - 1) + ")";
        return -1;
    }
    if (o.scene && SceneOfLevel(StoredLevel(), sceneCount) != scene) engine::Settings::SetIntForRun("Level", scene);
    return scene;
}

void StartFreshPlay(unsigned long long seed) {
    engine::TouchKeyboards().Reset();
    engine::SocialSdk::Reset();
    engine::Random().Seed(seed);
}

bool ChooseStartScene(const Options& o, int& scene, std::string& error) {
    scene = o.sceneFile.empty() ? ChooseScene(o, error) : -1;
    // With a scene file, -1 is a valid result, so the file is tested first; otherwise a negative
    // scene means ChooseScene failed and set the error.
    return !o.sceneFile.empty() || scene >= 0;
}

bool LoadStartScene(engine::World& world, const Options& o, int scene, std::string& error) {
    if (o.sceneFile.empty()) {
        if (world.LoadSceneNow(scene)) return true;
        error = "cannot load scene " + std::to_string(scene);
        return false;
    }
    // The file is read before loading begins, so a failed read returns with the world still
    // untouched.
    const engine::SceneBuilder build = engine::ReadSceneFile(o.sceneFile);
    if (!build) {
        error = "cannot load the scene file " + o.sceneFile;
        return false;
    }
    world.BeginLoad();
    build(world);
    world.EndLoad();
    return true;
}
