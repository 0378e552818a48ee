/*
 * Runs --check-scene in a child process, first on the shipped scenes and then on a copy of the
 * assets whose first level is damaged in several places at once. The checker has to go on after
 * the first problem and list the others too, with exit code 1; exit code 2 stands for a scene
 * index out of range.
 */
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

// The arguments pass through a shell, so callers must quote paths themselves. Each call has a new
// data folder, and error output is merged into the returned text.
std::string RunGame(const std::string& args, int& exitCode) {
    TempDir data("check-data");
    const std::string command = "PLANKQUIZ_DATA_DIR='" + data.path + "' '" PLANKQUIZ_BINARY "' " + args + " 2>&1";
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    size_t got = 0;
    while (pipe && (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    // A failed popen gives -1, which WIFEXITED rejects just as it does a death by signal; both
    // leave exitCode at -1.
    const int status = pipe ? pclose(pipe) : -1;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(SceneCheck, ShippedScenesAreClean) {
    int exitCode = -1;
    const std::string output = RunGame("--check-scene all", exitCode);
    EXPECT_EQ(exitCode, 0) << output;
}

TEST(SceneCheck, BrokenCourseListsEachProblem) {
    TempDir assets("check-assets");
    std::filesystem::copy(PLANKQUIZ_ASSET_DIR, assets.path, std::filesystem::copy_options::recursive |
                                                                std::filesystem::copy_options::overwrite_existing);
    const std::string levelPath = assets.path + "/scenes/levels/Level01.json";
    nlohmann::json level;
    std::ifstream(levelPath) >> level;
    nlohmann::json& fields = level["objects"][0]["overrides"][0]["fields"];
    fields["partBridgeCountToDestination"].erase(fields["partBridgeCountToDestination"].size() - 1);
    fields["partBridgeCountToDestination"][0] = 3;
    fields["partWithLevelList"][0]["separateRoad"] = true;
    fields["partWithLevelList"][0].erase("assignTrancksCount");
    fields["acceptPrizeList"].erase(0);
    nlohmann::json& track = level["objects"][1]["children"][1]["children"][0];
    track["children"] = nlohmann::json::array({track["children"][0]});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(levelPath) << level.dump(1);
    int exitCode = -1;
    const std::string output = RunGame("--check-scene 0 --assets '" + assets.path + "'", exitCode);
    EXPECT_EQ(exitCode, 1) << output;
    for (const char* expected : {"partBridgeCountToDestination has", "part 1 track Track 0 needs an entry point (child 0) and a plank holder (child 1)",
                                 "part 0 separates roads but assignTrancksCount has 0 entries", "fewer than three prize places"}) {
        EXPECT_NE(output.find(expected), std::string::npos) << expected << "\n" << output;
    }
    // "plankquiz: " is 11 characters long, so the message must follow the program's name directly.
    EXPECT_EQ(RunGame("--check-scene 12", exitCode).find("--check-scene needs a scene index from 0 to 11"), 11u);
    EXPECT_EQ(exitCode, 2);

    // A scene that does not load says why, with the file and the place.
    std::ofstream(levelPath) << "{\"objects\": [{\"name\": 3}]}";
    const std::string broken = RunGame("--check-scene 0 --assets '" + assets.path + "'", exitCode);
    EXPECT_EQ(exitCode, 1) << broken;
    // Column 15 is where the key "name" begins, not its value.
    EXPECT_NE(broken.find("cannot load the scene: " + levelPath + ":1:15: name: expected a string, got 3"), std::string::npos)
        << broken;
}

}  // namespace
