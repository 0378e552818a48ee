// Cost of advancing tweens: our pool against tweeny stepping the same number
// of float tweens with the same curves by the same frame time, side by side.
// One iteration is one frame of TWEEN_COUNT tweens.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tweening/Tweening.h"

#include "AllocationCounter.h"

using namespace engine;

namespace {

constexpr int TWEEN_COUNT = 10000;
// 16 ms frames, which tweeny takes as whole milliseconds.
constexpr int FRAME_MS = 16;
constexpr float FRAME = FRAME_MS / 1000.0f;

const Ease MIXED[] = {Ease::Linear,  Ease::OutQuad,   Ease::InOutSine, Ease::OutCubic,
                      Ease::OutBack, Ease::OutBounce, Ease::InOutExpo, Ease::OutElastic};
constexpr int MIXED_COUNT = sizeof(MIXED) / sizeof(MIXED[0]);

// Durations from 0.5 s to 2 s, so that tweens end and restart on different frames.
int DurationMs(int i) { return 500 + (i * 37) % 1500; }

tweeny::tween<float> MakeTweeny(Ease ease, int ms) {
    auto t = tweeny::from(0.0f).to(1.0f).during(ms);
    using E = tweeny::easing;
    switch (ease) {
        case Ease::OutQuad: return t.via(E::quadraticOut);
        case Ease::InOutSine: return t.via(E::sinusoidalInOut);
        case Ease::OutCubic: return t.via(E::cubicOut);
        case Ease::OutBack: return t.via(E::backOut);
        case Ease::OutBounce: return t.via(E::bounceOut);
        case Ease::InOutExpo: return t.via(E::exponentialInOut);
        case Ease::OutElastic: return t.via(E::elasticOut);
        default: return t.via(E::linear);
    }
}

// Our tweens, looping forever, each writing one float.
struct OurFrames {
    World world;
    std::vector<float> values = std::vector<float>(TWEEN_COUNT, 0.0f);
    TweenSystem& tweens = Tweens();

    OurFrames() {
        tweens.Reserve(TWEEN_COUNT);
        for (int i = 0; i < TWEEN_COUNT; ++i) {
            float* v = &values[i];
            TweenTo([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, DurationMs(i) / 1000.0f)
                .SetEase(MIXED[i % MIXED_COUNT])
                .SetLoops(INFINITE_LOOPS);
        }
        // The first update reads every start value; later frames are the steady state.
        Step();
    }
    void Step() { tweens.Tick(FramePhase::Animate, FRAME); }
};

// The same work done with tweeny: step, write, restart when done.
struct TweenyFrames {
    std::vector<tweeny::tween<float>> tweens;
    std::vector<float> values = std::vector<float>(TWEEN_COUNT, 0.0f);

    TweenyFrames() {
        tweens.reserve(TWEEN_COUNT);
        for (int i = 0; i < TWEEN_COUNT; ++i) tweens.push_back(MakeTweeny(MIXED[i % MIXED_COUNT], DurationMs(i)));
        Step();
    }
    void Step() {
        for (int i = 0; i < TWEEN_COUNT; ++i) {
            tweeny::tween<float>& t = tweens[i];
            values[i] = t.step(FRAME_MS);
            if (t.progress() >= 1.0f) t.seek(0);
        }
    }
};

// Allocations are counted from before the first frame to the end of the last
// one: the benchmark library allocates once as its timing loop ends.
void ReportPerTween(benchmark::State& state, long allocationsDuringFrames) {
    const double frames = static_cast<double>(state.iterations());
    // An inverted rate of tweens reads as seconds per tween.
    state.counters["ns_per_tween"] =
        benchmark::Counter(frames * TWEEN_COUNT, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocationsDuringFrames) / frames;
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
}

template <class Frames>
double SecondsPerFrame(Frames& frames, int count) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) frames.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / count;
}

}  // namespace

static void BM_TweenUpdateOurs(benchmark::State& state) {
    OurFrames ours;
    const long before = AllocationCount();
    long after = before;
    for (auto _ : state) {
        ours.Step();
        after = AllocationCount();
        benchmark::DoNotOptimize(ours.values.data());
    }
    ReportPerTween(state, after - before);
}
BENCHMARK(BM_TweenUpdateOurs)->Unit(benchmark::kMicrosecond);

static void BM_TweenUpdateTweeny(benchmark::State& state) {
    TweenyFrames tweeny;
    const long before = AllocationCount();
    long after = before;
    for (auto _ : state) {
        tweeny.Step();
        after = AllocationCount();
        benchmark::DoNotOptimize(tweeny.values.data());
    }
    ReportPerTween(state, after - before);
}
BENCHMARK(BM_TweenUpdateTweeny)->Unit(benchmark::kMicrosecond);

// Both in turn, each iteration a few frames of each, so that the ratio comes
// from one measurement under the same conditions.
static void BM_TweenRatioVsTweeny(benchmark::State& state) {
    OurFrames ours;
    TweenyFrames tweeny;
    constexpr int FRAMES = 4;
    double oursSeconds = 0, tweenySeconds = 0;
    for (auto _ : state) {
        oursSeconds += SecondsPerFrame(ours, FRAMES);
        tweenySeconds += SecondsPerFrame(tweeny, FRAMES);
        benchmark::DoNotOptimize(ours.values.data());
        benchmark::DoNotOptimize(tweeny.values.data());
    }
    const double n = static_cast<double>(state.iterations()) * TWEEN_COUNT;
    state.counters["ours_ns_per_tween"] = oursSeconds * 1e9 / n;
    state.counters["tweeny_ns_per_tween"] = tweenySeconds * 1e9 / n;
    state.counters["ratio_vs_tweeny"] = tweenySeconds > 0 ? oursSeconds / tweenySeconds : 0;
}
BENCHMARK(BM_TweenRatioVsTweeny)->Unit(benchmark::kMillisecond);

// Tweens that end and are replaced by new ones from their completion action:
// once the pool is warm, starting and finishing tweens allocates nothing either.
static void BM_TweenChurn(benchmark::State& state) {
    World world;
    TweenSystem& tweens = Tweens();
    // Tweens that end in an update give their slots back only after it, so
    // the pool needs room for their replacements as well.
    tweens.Reserve(2 * TWEEN_COUNT);
    std::vector<float> values(TWEEN_COUNT, 0.0f);
    struct Restarter {
        float* value;
        int index;
        void operator()() const {
            float* v = value;
            const int i = index;
            TweenTo([v] { return *v; }, [v](float x) { *v = x; }, *v > 0.5f ? 0.0f : 1.0f, DurationMs(i) / 4000.0f)
                .SetEase(MIXED[i % MIXED_COUNT])
                .OnComplete(Restarter{v, i});
        }
    };
    for (int i = 0; i < TWEEN_COUNT; ++i) Restarter{&values[i], i}();
    for (int i = 0; i < 60; ++i) tweens.Tick(FramePhase::Animate, FRAME);
    const long before = AllocationCount();
    long after = before;
    for (auto _ : state) {
        tweens.Tick(FramePhase::Animate, FRAME);
        after = AllocationCount();
        benchmark::DoNotOptimize(values.data());
    }
    ReportPerTween(state, after - before);
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);
