// The race mid-level, headless: a frame with five characters walking over
// freshly laid planks, physics on (goal: 1% of a 16.67 ms frame, 0.17 ms);
// and a whole level played by the bot (goal: 300 times faster than real time).
#include <chrono>
#include <cstdlib>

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
        Keyboard& confirm = *game.invokeConfirmMethod.Get();
        confirm.targetText->text = "TEACHER";
        game.systemKeyboard->SetText("TEACHER");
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
    double wall = 0;
    for (auto _ : state) {
        engine::Random().Seed(7);
        engine::World world;
        engine::InstallSceneLoader(world);
        world.LoadSceneNow(0);
        AutoPlayer& bot = world.Own(std::make_unique<AutoPlayer>(world, 0.9f, 7), {engine::FramePhase::Input});
        const auto start = std::chrono::steady_clock::now();
        long frames = 0;
        while (!bot.Finished() && frames < 20 * 60 * 60) {
            world.Frame(FRAME);
            ++frames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * FRAME;
    }
    state.counters["times_real_time"] = simulated / wall;
    state.counters["simulated_s_per_level"] = simulated / state.iterations();
}

}  // namespace

BENCHMARK(BM_RaceFrameMidLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoplayWholeLevel)->Unit(benchmark::kMillisecond);
