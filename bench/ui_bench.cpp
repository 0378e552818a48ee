// The text size option's cost: a frame of the level's game page, keyboard and
// panels in, at the authored text size and at 150%, where every label is
// watched for new text and new labels each frame (goal: under 2% of a
// 16.67 ms frame more than at 100%).
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "engine/ui/Font.h"
#include "fx/NameOnScreen.h"
#include "level/GameManager.h"
#include "ui/UITextScaler.h"
#include "ui/UITotalsOverHeads.h"

namespace {

constexpr float FRAME = 1 / 60.0f;

// Loads `scene` into `world` with a seeded run and its own settings, and
// starts the race (the game page, keyboard and panels come in).
void StartLevel(engine::World& world, int scene) {
    setenv("PLANKQUIZ_DATA_DIR", "/tmp/plankquiz-bench", 1);
    engine::Settings::Reload();
    engine::Random().Seed(7);
    engine::InstallSceneLoader(world);
    world.LoadSceneNow(scene);
    world.Frame(FRAME);
    GameManager::instance->StartGame();
}

void BM_GamePageFrameAtTextSize(benchmark::State& state) {
    const engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    engine::World world;
    StartLevel(world, 0);
    world.Find("Canvas")->GetComponent<UITextScaler>()->SetScale(static_cast<float>(state.range(0)) / 100);
    for (int i = 0; i < 30; ++i) world.Frame(FRAME);
    long frames = 0;
    for (auto _ : state) {
        world.Frame(FRAME);
        ++frames;
    }
    state.counters["time_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::SetLogSink(previous);
}

// The per-frame work over the racers' heads on level 8 a few seconds into the
// race: one pass of every component of type T (the totals over the heads, the
// names kept on screen), called directly so the counter is that work alone.
template <class T>
void BM_RacerLabelsUpdate(benchmark::State& state) {
    const engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    engine::World world;
    StartLevel(world, 8);
    for (int i = 0; i < 180; ++i) world.Frame(FRAME);
    const std::vector<engine::Component*>& components = world.ComponentsOfType<T>();
    long passes = 0;
    for (auto _ : state) {
        for (engine::Component* component : components) component->Update();
        ++passes;
    }
    state.counters["time_per_pass"] =
        benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["components"] = static_cast<double>(components.size());
    engine::SetLogSink(previous);
}

// Reading the label font, as a scene's first canvas does while it loads.
void BM_DefaultFontLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::Font::Load(engine::DEFAULT_FONT_PATH));
}

}  // namespace

BENCHMARK(BM_DefaultFontLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RacerLabelsUpdate<UITotalsOverHeads>)->Name("TotalsOverHeadsUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RacerLabelsUpdate<NameOnScreen>)->Name("NameOnScreenUpdate")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GamePageFrameAtTextSize)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);
