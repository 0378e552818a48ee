// The sample scenes of assets/scenes/samples/, each opened with --scene-file
// and played headless: every one loads and runs without a log line, and the
// ones that play on their own are seen playing.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::string SAMPLES = std::string(PLANKQUIZ_ASSET_DIR) + "/scenes/samples/";

struct Played {
    // What the run printed before its state dump: the log.
    std::string log;
    nlohmann::json dump;
};

Played Play(const std::string& sample, double seconds) {
    TempDir data("sample");
    const GameRun run = RunGame("--headless --no-analytics --dump-state --seconds " + std::to_string(seconds) +
                                    " --scene-file '" + SAMPLES + sample + "'",
                                data.path);
    Played played;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The dump starts at the first line that is "{".
    const size_t brace = run.output.rfind("{\n", 0) == 0 ? 0 : run.output.find("\n{\n");
    const size_t dumpAt = brace == 0 || brace == std::string::npos ? brace : brace + 1;
    if (dumpAt == std::string::npos) {
        ADD_FAILURE() << "no state dump in:\n" << run.output;
        return played;
    }
    played.log = run.output.substr(0, dumpAt);
    played.dump = nlohmann::json::parse(run.output.substr(dumpAt), nullptr, false);
    return played;
}

// The dumped object at `path` ("Canvas/Page A"), or null.
const nlohmann::json* Find(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* list = dump.contains("objects") ? &dump["objects"] : nullptr;
    const nlohmann::json* found = nullptr;
    size_t start = 0;
    while (list && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        found = nullptr;
        for (const nlohmann::json& object : *list) {
            if (object.value("name", "") == name) found = &object;
        }
        if (!found) return nullptr;
        list = found->contains("children") ? &(*found)["children"] : nullptr;
        start = end + 1;
    }
    return found;
}

float Height(const Played& p, const std::string& path) {
    const nlohmann::json* object = Find(p.dump, path);
    return object ? (*object)["position"][1].get<float>() : -1000.0f;
}

bool Active(const Played& p, const std::string& path) {
    const nlohmann::json* object = Find(p.dump, path);
    return object && object->value("active", true);
}

size_t Children(const Played& p, const std::string& path) {
    const nlohmann::json* object = Find(p.dump, path);
    return object && object->contains("children") ? (*object)["children"].size() : 0;
}

struct Sample {
    const char* file;
    double seconds;
    // What shows that the sample plays on its own by then.
    std::function<void(const Played&)> check;
};

const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        // Up over 1 s, back down with a bounce over the next.
        {"tweens.json", 1.0, [](const Played& p) { EXPECT_FLOAT_EQ(Height(p, "Mover"), 3.0f); }},
        {"tweens.json", 2.0, [](const Played& p) { EXPECT_FLOAT_EQ(Height(p, "Mover"), 0.0f); }},
        // Page A holds the screen, then page B, then A again (2.3 s each).
        {"pages.json", 1.0, [](const Played& p) {
             EXPECT_TRUE(Active(p, "Canvas/Page A"));
             EXPECT_FALSE(Active(p, "Canvas/Page B"));
         }},
        {"pages.json", 3.0, [](const Played& p) {
             EXPECT_FALSE(Active(p, "Canvas/Page A"));
             EXPECT_TRUE(Active(p, "Canvas/Page B"));
         }},
        {"pages.json", 5.5, [](const Played& p) { EXPECT_TRUE(Active(p, "Canvas/Page A")); }},
        // The crate falls from 4 m and comes to rest on the floor.
        {"physics.json", 3.0, [](const Played& p) { EXPECT_NEAR(Height(p, "Crate"), 0.5f, 0.02f); }},
        // The music and the first chime play through the audio manager's units;
        // later the chimes have ended and the music goes on.
        {"audio.json", 0.5, [](const Played& p) { EXPECT_EQ(Children(p, "SYS Audio Manager/Playing"), 2u); }},
        {"audio.json", 2.0, [](const Played& p) { EXPECT_EQ(Children(p, "SYS Audio Manager/Playing"), 1u); }},
        // The widgets wait for a tap (tests/engine/ui taps them); alone they load and stay quiet.
        {"ui.json", 1.0, [](const Played& p) { EXPECT_NE(Find(p.dump, "Canvas/Panel/Button"), nullptr); }},
    };
    return samples;
}

}  // namespace

TEST(Samples, EachPlaysHeadlessWithoutALogLine) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(testing::Message() << sample.file << " at " << sample.seconds << " s");
        const Played played = Play(sample.file, sample.seconds);
        EXPECT_EQ(played.log, "");
        ASSERT_TRUE(played.dump.is_object());
        sample.check(played);
    }
}

// A new sample gets a case above, and the README that lists them a line.
TEST(Samples, EverySampleFileHasACase) {
    std::set<std::string> covered;
    for (const Sample& sample : Samples()) covered.insert(sample.file);
    for (const auto& entry : std::filesystem::directory_iterator(SAMPLES)) {
        EXPECT_EQ(covered.count(entry.path().filename().string()), 1u) << entry.path();
    }
}

TEST(Samples, AMissingOrBrokenSceneFileFailsWithItsReason) {
    TempDir data("sample-broken");
    const GameRun missing = RunGame("--headless --scene-file '" + data.path + "/none.json'", data.path);
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("cannot load the scene file " + data.path + "/none.json"), std::string::npos)
        << missing.output;
    const std::string broken = data.Write("broken.json", "{\"objects\": [\n  {\"name\": 3}\n]}\n");
    const GameRun bad = RunGame("--headless --scene-file '" + broken + "'", data.path);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find(broken + ":2:"), std::string::npos) << bad.output;
}
