#include "HeadlessRunner.h"

#include "AutoPlayer.h"
#include "ScriptPlayer.h"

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

// How many frames to run; -1 = until the script ends.
long FrameLimit(const Options& o) {
    if (o.frames) return *o.frames;
    if (o.seconds) return std::lround(*o.seconds * o.fps);
    if (!o.scriptPath.empty()) return -1;
    return std::lround(DEFAULT_SECONDS * o.fps);
}

}  // namespace

int RunHeadless(const Options& o) {
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);

    ScriptPlayer script;
    std::string error;
    if (!script.Load(o.scriptPath, o.fps, error)) return Fail(error);

    engine::Analytics::SetEnabled(!o.noAnalytics);
    LogRecorder log;
    engine::Random().Seed(o.seed);
    engine::World world;
    engine::InstallSceneLoader(world);
    const int scene = ChooseScene(o, error);
    if (scene < 0) return Fail(error);
    if (!world.LoadSceneNow(scene)) return Fail("cannot load scene " + std::to_string(scene));

    AutoPlayer* bot = nullptr;
    if (o.autoplay) bot = &world.Own(std::make_unique<AutoPlayer>(world, BotOf(o), o.seed), {engine::FramePhase::Input});
    const long limit = bot && !o.frames && !o.seconds ? std::lround(AUTOPLAY_LIMIT_SECONDS * o.fps) : FrameLimit(o);
    const float frameTime = 1.0f / o.fps;
    for (long frame = 0; limit < 0 ? !script.Finished() : frame < limit; ++frame) {
        if (bot && bot->Finished()) break;
        std::string failure;
        if (!script.BeforeFrame(world, &log, failure)) {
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
