// Loading a bank of 100,000 prompts and drawing the order of its prompts, as a
// level's start-up does. Goal: 150 ms for both together.
#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Rng.h"
#include "level/GameManager.h"
#include "level/QuestionBank.h"

namespace {

constexpr int PROMPTS = 100000;

std::string GeneratedBank() {
    std::string text = "{\"titleAndAnswerList\": [\n";
    for (int i = 0; i < PROMPTS; ++i) {
        text += "{\"title\": \"PROMPT NUMBER " + std::to_string(i) + "\", \"answerArr\": [\"ALPHA\", \"BRAVO\", \"CHARLIE\", \"DELTA\", \"ECHO\"]}";
        text += i + 1 < PROMPTS ? ",\n" : "\n";
    }
    return text + "]}\n";
}

void BM_BankLoadAndShuffle(benchmark::State& state) {
    const std::string text = GeneratedBank();
    engine::Random().Seed(3);
    for (auto _ : state) {
        GameManager manager;
        // As the level controller loads its bank.
        BankReading reading = ReadQuestionBank(text, "generated.json");
        manager.titleAndAnswerList.reserve(reading.info.titleAndAnswerList.size());
        for (TAA& taa : reading.info.titleAndAnswerList) {
            manager.titleAndAnswerList.push_back(TitleAndAnswer::TestClass{std::move(taa.title), std::move(taa.answerArr)});
        }
        manager.BuildTitleOrder();
        benchmark::DoNotOptimize(manager.titleOrder.data());
        state.PauseTiming();
        std::vector<int> sorted = manager.titleOrder;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < PROMPTS; ++i) {
            if (sorted[i] != i) state.SkipWithError("the title order is not a permutation");
        }
        state.ResumeTiming();
    }
    state.counters["prompts"] = PROMPTS;
}

void BM_BankShuffleOnly(benchmark::State& state) {
    GameManager manager;
    manager.titleAndAnswerList.resize(PROMPTS);
    engine::Random().Seed(3);
    for (auto _ : state) {
        manager.BuildTitleOrder();
        benchmark::DoNotOptimize(manager.titleOrder.data());
    }
}

}  // namespace

BENCHMARK(BM_BankLoadAndShuffle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankShuffleOnly)->Unit(benchmark::kMillisecond);
