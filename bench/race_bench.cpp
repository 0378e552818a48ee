// The race mid-level, headless: a frame with five characters walking over
// freshly laid planks, physics on (goal: 1% of a 16.67 ms frame, 0.17 ms);
// and a whole level played by the bot (goal: 300 times faster than real time).
#include <cstdlib>
#include <ctime>

#include <benchmark/benchmark.h>

#include "AutoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/ui/UIText.h"
#include "input/Keyboard.h"
#include "level/GameManager.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "util/TextUtils.h"

namespace {

constexpr float FRAME = 1 / 60.0f;

// Stored settings and analytics of the benchmark go to a throwaway folder.
struct QuietRun {
    QuietRun() : previous(engine::SetLogSink([](std::string_view) {})) {
        setenv("PLANKQUIZ_DATA_DIR", "/tmp/plankquiz-bench", 1);
        engine::Settings::Reload();
    }
    ~QuietRun() { engine::SetLogSink(previous); }
    engine::LogSink previous;
};

// CPU seconds this process has used (the machine is shared: wall time would count the others).
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int Walking(const GameManager& game) {
    int walking = 0;
    if (const PlayerController* p = game.player->GetComponent<PlayerController>()) walking += !p->isCompleteRun;
    for (const engine::ObjectRef& rival : game.enemyList) walking += !rival->GetComponent<EnemyController>()->isCompleteRun;
    return walking;
}

void BM_RaceFrameMidLevel(benchmark::State& state) {
    QuietRun quiet;
    long frames = 0;
    int walkers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random().Seed(7);
        engine::World world;
        engine::InstallSceneLoader(world);
        world.LoadSceneNow(0);
        GameManager& game = *GameManager::instance.Get();
        // Every rival answers right, so all five characters build and walk.
        world.Frame(FRAME);
        for (auto& [key, right] : game.randomAnswerSuccessRate) right = true;
        game.StartGame();
        for (int i = 0; i < 30; ++i) world.Frame(FRAME);
        // The player answers the prompt on show right, so it builds and walks too.
        const std::string answer = TextUtils::ToUpper(game.currentTitle.answerArr.at(0));
        Keyboard& confirm = *game.invokeConfirmMethod.Get();
        confirm.targetText->text = answer;
        game.systemKeyboard->SetText(answer);
        confirm.ConfirmKeyBoard();
        for (int i = 0; i < 140; ++i) world.Frame(FRAME);
        walkers = Walking(game);
        state.ResumeTiming();
        for (int i = 0; i < 60; ++i) world.Frame(FRAME);
        frames += 60;
    }
    state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["walking"] = walkers;
}

void BM_AutoplayWholeLevel(benchmark::State& state) {
    QuietRun quiet;
    double simulated = 0;
    double cpu = 0;
    for (auto _ : state) {
        engine::Random().Seed(7);
        engine::World world;
        engine::InstallSceneLoader(world);
        world.LoadSceneNow(0);
        AutoPlayer& bot = world.Own(std::make_unique<AutoPlayer>(world, 0.9f, 7), {engine::FramePhase::Input});
        const double start = CpuSeconds();
        long frames = 0;
        while (!bot.Finished() && frames < 20 * 60 * 60) {
            world.Frame(FRAME);
            ++frames;
        }
        cpu += CpuSeconds() - start;
        simulated += frames * FRAME;
    }
    state.counters["times_real_time"] = simulated / cpu;
    state.counters["simulated_s_per_level"] = simulated / state.iterations();
}

}  // namespace

BENCHMARK(BM_RaceFrameMidLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayWholeLevel)->Unit(benchmark::kMillisecond);
