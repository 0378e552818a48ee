// Frame costs of the engine core: resuming timed sequences and updating a
// scene full of components.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"

using namespace engine;

namespace {

Routine EveryFrame(long* resumes) {
    for (;;) {
        co_await NextFrame();
        ++*resumes;
    }
}

class Ticker : public Component {
public:
    float value = 0;
    void Update() override { value += GetTime().deltaTime; }
};

}  // namespace

// 100,000 sequences each waiting one frame; one iteration is one frame.
static void BM_ResumeOneFrameSequences(benchmark::State& state) {
    World world;
    Component* owner = world.CreateObject("owner")->AddComponent<Ticker>();
    long resumes = 0;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) owner->StartRoutine(EveryFrame(&resumes));
    for (auto _ : state) world.GetScheduler().SetClock(0, 0, world.GetTime().frameCount++), world.GetScheduler().Tick();
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeOneFrameSequences)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A scene of 10,000 objects with one per-frame component each; one iteration is one whole frame.
static void BM_FrameOfTenThousandObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("o")->AddComponent<Ticker>();
    world.Frame(1.0f / 60);
    for (auto _ : state) world.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfTenThousandObjects)->Unit(benchmark::kMicrosecond);

// A copy of the plank template, as the course layout and each answer make
// them; destroyed in batches so the scene stays small. One iteration is one copy.
static void BM_InstantiatePlankTemplate(benchmark::State& state) {
    World world;
    SceneObject* holder = world.CreateObject("holder");
    int made = 0;
    for (auto _ : state) {
        if (!InstantiateTemplate("Bridge", holder)) state.SkipWithError("the plank template did not copy");
        if (++made % 256 == 0) {
            state.PauseTiming();
            for (Transform* child : holder->transform.Children()) world.Destroy(&child->Object());
            world.Frame(1.0f / 60);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_InstantiatePlankTemplate)->Unit(benchmark::kMicrosecond);
