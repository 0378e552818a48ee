#include "ScriptPlayer.h"

#include <iostream>

#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "level/StoredLevel.h"

namespace {

std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

// Registered once for every script: the players handle it themselves.
[[maybe_unused]] const bool expectRegistered = [] {
    engine::InputScript::Register("expect", "expect TEXT",
                                  [](engine::World&, const std::vector<std::string>&) { return std::string(); });
    return true;
}();

}  // namespace

LogRecorder::LogRecorder() {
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
    return engine::InputScript::Parse(text, path, fps, steps, error);
}

bool ScriptPlayer::BeforeFrame(engine::World& world, const LogRecorder* log, std::string& failure) {
    while (pauseFrames == 0 && next < steps.size()) {
        const engine::ScriptStep& step = steps[next++];
        const std::string where = source + ":" + std::to_string(step.line) + ": ";
        if (step.IsPause()) {
            pauseFrames = step.frames;
            continue;
        }
        if (step.command == "expect") {
            const std::string wanted = JoinWords(step.args);
            if (!log || log->Contains(wanted)) continue;
            failure = where + "expected \"" + wanted + "\" in the log";
            return false;
        }
        const std::string reason = (*engine::InputScript::Find(step.command))(world, step.args);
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
