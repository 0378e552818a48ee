#include "HeadlessRunner.h"

#include "AutoPlayer.h"
#include "FrameStats.h"
#include "ScriptPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/services/Analytics.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Settings.h"

namespace {

constexpr double DEFAULT_SECONDS = 10;
// The game page's looping sound, counted in the dump's musicUnitsPeak.
constexpr const char* RACE_MUSIC = "Audio/RaceMusic";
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

// Units playing the race music now (a fading copy counts); the menu's music
// may cross-fade with it, so only the race track is counted.
int MusicUnitsPlaying() {
    static const std::shared_ptr<AudioData> race = [] {
        std::string unused;
        return engine::LoadAsset<AudioData>(RACE_MUSIC, unused);
    }();
    const AudioManager* audio = AudioManager::Existing();
    return audio && race ? audio->PlayingUnitsOf(*race) : 0;
}
// --stats: the time of each world frame, read with the monotonic clock, the
// one timer the native and the browser build both have, so their figures compare.
class FrameTimes {
public:
    void Add(std::chrono::steady_clock::duration d) { seconds.push_back(std::chrono::duration<double>(d).count()); }
    void Report() const {
        std::fprintf(stderr,
                     "stats: %zu headless frames, microseconds per frame: min %.3f  p50 %.3f  mean %.3f  p90 %.3f  "
                     "p50 of %zu-frame means %.3f\n",
                     seconds.size(), Percentile(seconds, 0) * 1e6, Percentile(seconds, 50) * 1e6, MeanOf(0, seconds.size()) * 1e6,
                     Percentile(seconds, 90) * 1e6, RUN_FRAMES, MedianOfRunMeans() * 1e6);
    }

private:
    // A browser's clock may tick in 5 microseconds, a frame's own length or
    // more; the mean of a short run of frames is as fine as the clock over the
    // run, and the median of those means still leaves out the rare slow frame.
    static constexpr size_t RUN_FRAMES = 16;

    double MeanOf(size_t from, size_t to) const {
        double total = 0;
        for (size_t i = from; i < to; ++i) total += seconds[i];
        return to > from ? total / static_cast<double>(to - from) : 0;
    }
    double MedianOfRunMeans() const {
        std::vector<double> means;
        for (size_t from = 0; from + RUN_FRAMES <= seconds.size(); from += RUN_FRAMES) means.push_back(MeanOf(from, from + RUN_FRAMES));
        return Percentile(means, 50);
    }

    std::vector<double> seconds;
};

// One play of the run from a fresh world: 0, 1 when a script or the bot
// fails, or 2 when it cannot start.
int PlayOnce(const Options& o) {
    ScriptPlayer script;
    std::string error;
    if (!script.Load(o.scriptPath, o.fps, error)) return Fail(error);

    StartFreshPlay(o.seed);
    LogRecorder log;
    engine::World world;
    engine::InstallSceneLoader(world);
    int scene = -1;
    if (!ChooseStartScene(o, scene, error)) return Fail(error);
    if (!LoadStartScene(world, o, scene, error)) return Fail(error);

    AutoPlayer* bot = nullptr;
    if (o.autoplay) bot = &world.Own(std::make_unique<AutoPlayer>(world, BotOf(o), o.seed), {engine::FramePhase::Input});
    const long limit = bot && !o.frames && !o.seconds ? std::lround(AUTOPLAY_LIMIT_SECONDS * o.fps) : FrameLimit(o);
    const float frameTime = 1.0f / o.fps;
    int musicPeak = 0;
    FrameTimes times;
    for (long frame = 0; limit < 0 ? !script.Finished() : frame < limit; ++frame) {
        if (bot && bot->Finished()) break;
        std::string failure;
        if (!script.BeforeFrame(world, &log, failure)) {
            std::cout.flush();
            std::cerr << "plankquiz: " << failure << "\n";
            return 1;
        }
        if (o.stats) {
            const auto start = std::chrono::steady_clock::now();
            world.Frame(frameTime);
            times.Add(std::chrono::steady_clock::now() - start);
        } else {
            world.Frame(frameTime);
        }
        script.AfterFrame();
        // Only the dump shows it, so only a dumped run counts it each frame.
        if (o.dumpState) musicPeak = std::max(musicPeak, MusicUnitsPlaying());
    }
    const auto dump = [&] {
        nlohmann::ordered_json state = engine::DumpWorld(world);
        // The most music units heard at once in any frame of the run.
        state["musicUnitsPeak"] = musicPeak;
        return state.dump(2);
    };

    if (bot && !bot->Finished() && !o.frames && !o.seconds) {
        engine::Log("autoplay: the level did not end within " + std::to_string(static_cast<int>(AUTOPLAY_LIMIT_SECONDS / 60)) + " minutes");
        if (o.dumpState) std::cout << dump() << "\n";
        return 1;
    }
    if (o.dumpState) std::cout << dump() << "\n";
    std::cout.flush();
    if (o.stats) times.Report();
    return 0;
}

}  // namespace

int RunHeadless(const Options& o) {
    if (!o.assetDir.empty()) engine::SetAssetDir(o.assetDir);
    engine::Analytics::SetEnabled(!o.noAnalytics);
    for (int play = 1; play < o.plays; ++play) {
        if (const int code = PlayOnce(o); code != 0) return code;
    }
    return PlayOnce(o);
}
