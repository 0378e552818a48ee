// Loading a bank of 100,000 prompts and drawing the order of its prompts, as a
// level's start-up does: the file read, the parse and the shuffle. The records
// have the real bank's shape (its own records, about 15 answers each, repeated
// with numbered titles). Goal: 100 ms for all of it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Rng.h"
#include "level/GameManager.h"

namespace {

constexpr int PROMPTS = 100000;

// A copy of the asset folder's bank grown to PROMPTS records, in a scratch
// asset folder that the level controller then reads as it reads the real one.
struct GeneratedBank {
    GeneratedBank() : previousDir(engine::AssetDir()), previousSink(engine::SetLogSink([](std::string_view) {})) {
        std::ifstream real(previousDir + "/resources/TitleAndAnswerJS.json");
        const nlohmann::json records = nlohmann::json::parse(real).at("titleAndAnswerList");
        std::ostringstream text;
        text << "{\"titleAndAnswerList\": [\n";
        for (int i = 0; i < PROMPTS; ++i) {
            nlohmann::json record = records[static_cast<size_t>(i) % records.size()];
            record["title"] = record["title"].get<std::string>() + " " + std::to_string(i);
            answers += record["answerArr"].size();
            text << record.dump() << (i + 1 < PROMPTS ? ",\n" : "\n");
        }
        text << "]}\n";
        dir = std::filesystem::temp_directory_path() / ("plankquiz-bank-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "resources");
        std::ofstream(dir / "resources/TitleAndAnswerJS.json") << text.str();
        bytes = text.str().size();
        engine::SetAssetDir(dir.string());
    }
    ~GeneratedBank() {
        engine::SetAssetDir(previousDir);
        engine::SetLogSink(previousSink);
        std::filesystem::remove_all(dir);
    }
    std::string previousDir;
    engine::LogSink previousSink;
    std::filesystem::path dir;
    size_t answers = 0;
    size_t bytes = 0;
};

void BM_BankLoadAndShuffle(benchmark::State& state) {
    GeneratedBank bank;
    engine::Random().Seed(3);
    for (auto _ : state) {
        GameManager manager;
        manager.GetDataByJson();
        manager.BuildTitleOrder();
        benchmark::DoNotOptimize(manager.titleOrder.data());
        state.PauseTiming();
        if (manager.titleAndAnswerList.size() != PROMPTS) state.SkipWithError("the bank did not load whole");
        std::vector<int> sorted = manager.titleOrder;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < PROMPTS; ++i) {
            if (sorted[i] != i) state.SkipWithError("the title order is not a permutation");
        }
        state.ResumeTiming();
    }
    state.counters["prompts"] = PROMPTS;
    state.counters["answers_per_prompt"] = static_cast<double>(bank.answers) / PROMPTS;
    state.counters["file_MB"] = static_cast<double>(bank.bytes) / 1e6;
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
