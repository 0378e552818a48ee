// Cost of playing a sound through the audio manager when the pool has an idle
// unit: set-up (random draws, clip, routing), start and finish, on the
// simulated backend. One iteration is CYCLES play/finish cycles.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "AllocationCounter.h"
#include "audio/AudioUnit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"


namespace {

constexpr int CYCLES = 10000;

long AllocationsSoFar() { return AllocationCount(); }

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct AudioBench {
    AudioBench() {
        manager = AudioManager::Instance();
        data = std::make_shared<AudioData>();
        data->clips = {engine::AudioClip::Create("tick", 22050, 1, 22050)};
        data->volumeVariant = 0.1f;
        data->pitchVariant = 0.05f;
        data->mixerGroup = AudioData::MixerGroup::UI;
        // One unit made and parked: the steady state every later play reuses.
        manager->Play(data)->Stop();
        world.Frame(1.0f / 60);
    }
    engine::World world;
    AudioManager* manager = nullptr;
    std::shared_ptr<AudioData> data;
};

// `allocationsDuring` is read right after the timed loop, before the counters
// below allocate their own entries.
void Report(benchmark::State& state, const AudioBench& bench, size_t objectsBefore, long allocationsDuring) {
    const double cycles = static_cast<double>(state.iterations()) * CYCLES;
    state.counters["ns_per_cycle"] = benchmark::Counter(cycles, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects_created"] = static_cast<double>(bench.world.ObjectCount() - objectsBefore);
    state.counters["units"] = static_cast<double>(bench.manager->audioUnits.size());
    {
        state.counters["allocs_per_cycle"] = static_cast<double>(allocationsDuring) / cycles;
    }
    state.SetItemsProcessed(static_cast<int64_t>(cycles));
}

}  // namespace

// Play, then Stop (no fade-out: the unit finishes at once and is idle again).
static void BM_AudioPlayStopCycles(benchmark::State& state) {
    AudioBench bench;
    const size_t objects = bench.world.ObjectCount();
    const long before = AllocationsSoFar();
    for (auto _ : state) {
        for (int i = 0; i < CYCLES; ++i) {
            AudioUnit* unit = bench.manager->Play(bench.data);
            benchmark::DoNotOptimize(unit);
            unit->Stop();
        }
    }
    Report(state, bench, objects, AllocationsSoFar() - before);
}
BENCHMARK(BM_AudioPlayStopCycles)->Unit(benchmark::kMillisecond);

// Play, then frames past the clip's end: the unit's frame step finishes it.
// The frames cost what they cost without a sound too, so each iteration also
// runs the same frames with nothing playing; `ns_per_cycle` is the sound's
// share (with frames minus frames alone), `ns_frames_alone` the frames' own.
static void BM_AudioPlayScheduledFinishCycles(benchmark::State& state) {
    AudioBench bench;
    const size_t objects = bench.world.ObjectCount();
    long allocations = 0;
    double withFrames = 0;
    double framesAlone = 0;
    // 1.2 s covers the clip at the lowest pitch drawn (0.95).
    const auto frames = [&bench] {
        for (int f = 0; f < 4; ++f) bench.world.Frame(0.3f);
    };
    for (auto _ : state) {
        double start = CpuSeconds();
        for (int i = 0; i < CYCLES; ++i) frames();
        framesAlone += CpuSeconds() - start;
        const long before = AllocationsSoFar();
        start = CpuSeconds();
        for (int i = 0; i < CYCLES; ++i) {
            benchmark::DoNotOptimize(bench.manager->Play(bench.data));
            frames();
        }
        withFrames += CpuSeconds() - start;
        allocations += AllocationsSoFar() - before;
    }
    Report(state, bench, objects, allocations);
    const double cycles = static_cast<double>(state.iterations()) * CYCLES;
    state.counters["ns_per_cycle"] = (withFrames - framesAlone) * 1e9 / cycles;
    state.counters["ns_with_frames"] = withFrames * 1e9 / cycles;
    state.counters["ns_frames_alone"] = framesAlone * 1e9 / cycles;
}
BENCHMARK(BM_AudioPlayScheduledFinishCycles)->Unit(benchmark::kMillisecond);
