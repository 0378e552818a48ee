/*
 * Plays the game in a window on the real clock. RunDesktop builds the world, opens the window on
 * it, installs the camera brain and renderer, and only then loads the start scene. Each pass of
 * the loop polls events, lets the script act and runs one world frame with the measured time step,
 * then either stops or swaps buffers. Start-up failures leave through Fail.
 */
#include "DesktopRunner.h"

#include "AutoPlayer.h"
#include "FrameStats.h"
#include "ScriptPlayer.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/backend/gl/Renderer.h"
#include "engine/backend/gl/Screenshot.h"
#include "engine/backend/openal/OpenALBackend.h"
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

}  // namespace

int RunDesktop(const Options& o) {
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);
    ScriptPlayer script;
    std::string error;
    if (!script.Load(o.scriptPath, o.fps, error)) return Fail(error);

    engine::Analytics::SetEnabled(!o.noAnalytics);
    engine::Random().Seed(o.seed);
    engine::InstallOpenALBackend();
    // The window goes after the world, so the renderer's GL objects die with a live context.
    std::unique_ptr<engine::Window> window;
    engine::World world;
    engine::InstallSceneLoader(world);
    int scene = -1;
    // Runs before the window opens, so a bad scene choice ends the run with no window shown.
    if (!ChooseStartScene(o, scene, error)) return Fail(error);

    engine::WindowDef def;
    def.fullscreen = o.fullscreen;
    def.width = o.windowWidth;
    def.height = o.windowHeight;
    window = engine::Window::Open(def, world, error);
    if (!window) return Fail(error + " (no display? try --headless, or xvfb-run ./plankquiz)");
    // The brain places the main camera at the Draw phase, so it must tick before the renderer.
    engine::Brain(&world);
    engine::Renderer& renderer = engine::InstallRenderer(world);
    if (!renderer.Ready()) return Fail("the renderer's shaders did not build (see the log above)");

    if (!LoadStartScene(world, o, scene, error)) return Fail(error);
    // --autoplay in a window: watch the bot play the level.
    if (o.autoplay) world.Own(std::make_unique<AutoPlayer>(world, BotOf(o), o.seed), {engine::FramePhase::Input});

    const bool screenshot = !o.screenshotPath.empty();
    // A negative limit means none. With both --seconds and --frames, whichever is reached first
    // ends the run; with neither and no screenshot, both stay -1 and the loop lasts until the
    // window closes.
    const double stopSeconds = o.seconds ? *o.seconds : (screenshot && !o.frames ? DEFAULT_SCREENSHOT_SECONDS : -1);
    const long stopFrames = o.frames ? *o.frames : -1;
    // The clock starts after the scene has loaded, so loading does not use up --seconds.
    const double start = window->Seconds();
    double last = start;
    FrameStats stats;
    for (long frame = 1; !window->ShouldClose(); ++frame) {
        window->PollEvents();
        const double now = window->Seconds();
        const float realSeconds = static_cast<float>(now - last);
        last = now;
        std::string unused;
        script.BeforeFrame(world, nullptr, unused);
        renderer.SetFramebufferSize(window->FramebufferSize());
        // Brackets only the world's frame, which keeps event polling and the buffer swap out of
        // the CPU figure.
        const double cpuBefore = ThreadCpuSeconds();
        world.Frame(realSeconds);
        // The first frame has no predecessor; its 0 makes AddFrame skip the interval.
        stats.AddFrame(ThreadCpuSeconds() - cpuBefore, frame > 1 ? realSeconds : 0);
        script.AfterFrame();
        const bool timeUp = (stopSeconds >= 0 && now - start >= stopSeconds) || (stopFrames >= 0 && frame >= stopFrames);
        // The picture is taken before the swap, because swapping leaves the back buffer's contents
        // undefined.
        if (timeUp && screenshot) {
            if (!engine::WriteFramebufferPng(o.screenshotPath, window->FramebufferSize(), error)) {
                std::cerr << "plankquiz: " << error << "\n";
                return 1;
            }
            break;
        }
        if (timeUp) break;
        window->SwapBuffers();
        // Read after the first swap; a run that stops on frame 1 never sets it, and the report
        // omits that line.
        if (frame == 1) stats.SetStartup(ProcessAgeSeconds());
    }
    if (o.stats) std::cout << stats.Report(PeakResidentKb()) << std::flush;
    return 0;
}
