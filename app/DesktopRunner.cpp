#include "DesktopRunner.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/backend/desktop/gl/Renderer.h"
#include "engine/backend/desktop/gl/Screenshot.h"
#include "engine/backend/desktop/openal/OpenALBackend.h"
#include "engine/backend/desktop/window/Window.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/services/Analytics.h"

namespace {

// A screenshot run without --seconds or --frames waits this long, so the
// first page has finished sliding in.
constexpr double DEFAULT_SCREENSHOT_SECONDS = 3;

int Fail(const std::string& reason) {
    std::cerr << "plankquiz: " << reason << "\n";
    return 2;
}

// Plays a script's commands, one step of pauses per drawn frame.
class DesktopScript {
public:
    bool Load(const std::string& path, float fps, std::string& error) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read script " + path;
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        source = path;
        return engine::InputScript::Parse(text.str(), path, fps, steps, error);
    }
    void BeforeFrame(engine::World& world) {
        if (pauseFrames > 0) {
            --pauseFrames;
            return;
        }
        while (next < steps.size()) {
            const engine::ScriptStep& step = steps[next++];
            if (step.IsPause()) {
                pauseFrames = step.frames;
                return;
            }
            // Expectations belong to headless checks; a window run just goes on.
            const engine::ScriptHandler* handler = engine::InputScript::Find(step.command);
            if (!handler) continue;
            const std::string reason = (*handler)(world, step.args);
            if (!reason.empty()) engine::Log(source + ":" + std::to_string(step.line) + ": " + reason);
        }
    }

private:
    std::vector<engine::ScriptStep> steps;
    std::string source;
    size_t next = 0;
    long pauseFrames = 0;
};

}  // namespace

int RunDesktop(const Options& o) {
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);
    engine::InputScript::Register("expect", "expect TEXT", [](engine::World&, const std::vector<std::string>&) {
        return std::string();
    });
    DesktopScript script;
    if (!o.scriptPath.empty()) {
        std::string error;
        if (!script.Load(o.scriptPath, o.fps, error)) return Fail(error);
    }

    engine::Analytics::SetEnabled(!o.noAnalytics);
    engine::Random().Seed(o.seed);
    engine::InstallOpenALBackend();
    // The window goes after the world, so the renderer's GL objects die with a live context.
    std::unique_ptr<engine::Window> window;
    engine::World world;
    engine::InstallSceneLoader(world);
    const int sceneCount = engine::SceneCount();
    if (sceneCount <= 0) return Fail("no scenes in " + engine::AssetDir() + "/scenes");
    const int scene = o.scene ? *o.scene : engine::Settings::GetInt("Level", 0) % sceneCount;
    if (scene < 0 || scene >= sceneCount) {
        return Fail("--scene " + std::to_string(scene) + " is out of range (0 to " + std::to_string(sceneCount - 1) + ")");
    }

    engine::WindowDef def;
    def.fullscreen = o.fullscreen;
    std::string error;
    window = engine::Window::Open(def, world, error);
    if (!window) return Fail(error + " (no display? try --headless, or xvfb-run ./plankquiz)");
    // The brain places the main camera at the Draw phase, so it must tick before the renderer.
    engine::Brain(&world);
    engine::Renderer& renderer = engine::InstallRenderer(world);
    if (!renderer.Ready()) return Fail("the renderer's shaders did not build (see the log above)");

    // As in headless runs: a chosen scene is played as that level, without storing it.
    if (o.scene && engine::Settings::GetInt("Level", 0) % sceneCount != scene) engine::Settings::SetIntForRun("Level", scene);
    if (!world.LoadSceneNow(scene)) return Fail("cannot load scene " + std::to_string(scene));

    const bool screenshot = !o.screenshotPath.empty();
    const double stopSeconds = o.seconds ? *o.seconds : (screenshot && !o.frames ? DEFAULT_SCREENSHOT_SECONDS : -1);
    const long stopFrames = o.frames ? *o.frames : -1;
    const double start = window->Seconds();
    double last = start;
    for (long frame = 1; !window->ShouldClose(); ++frame) {
        window->PollEvents();
        const double now = window->Seconds();
        const float realSeconds = static_cast<float>(now - last);
        last = now;
        script.BeforeFrame(world);
        renderer.SetFramebufferSize(window->FramebufferSize());
        world.Frame(realSeconds);
        const bool timeUp = (stopSeconds >= 0 && now - start >= stopSeconds) || (stopFrames >= 0 && frame >= stopFrames);
        if (timeUp && screenshot) {
            if (!engine::WriteFramebufferPng(o.screenshotPath, window->FramebufferSize(), error)) {
                std::cerr << "plankquiz: " << error << "\n";
                return 1;
            }
            break;
        }
        if (timeUp) break;
        window->SwapBuffers();
    }
    return 0;
}
