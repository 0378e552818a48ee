/*
 * Loads level scenes without a window and prints what is wrong with their course data. CheckScenes
 * turns its argument into scene indices and hands each to CheckScene, which loads it in a fresh
 * world, runs one frame and checks the prizes, rivals, player and labels, leaving the parts and
 * tracks to CheckTracks. Problems are gathered as text, so one pass can report several. The exit
 * code is 0 with no problems, 1 with some and 2 for an unusable argument.
 */
#include "SceneCheck.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Settings.h"
#include "level/GameManager.h"
#include "level/TrackInVironment.h"
#include "ui/UIManager.h"

namespace {

using Problems = std::vector<std::string>;

// Appends to `out` and carries on after a bad track, skipping only the checks that would read what
// that track lacks.
void CheckTracks(const GameManager& game, Problems& out) {
    const auto& parts = game.partWithLevelList;
    // Only a list that is too short is reported; extra entries pass.
    if (game.partBridgeCountToDestination.size() < parts.size()) {
        out.push_back("partBridgeCountToDestination has " + std::to_string(game.partBridgeCountToDestination.size()) +
                      " entries for " + std::to_string(parts.size()) + " parts");
    }
    for (size_t p = 0; p < parts.size(); ++p) {
        const std::string part = "part " + std::to_string(p);
        // -1 marks a part without an entry. The plank count below is then not compared, so the gap
        // is reported once above and not again for each track.
        const int slots = p < game.partBridgeCountToDestination.size() ? game.partBridgeCountToDestination[p] : -1;
        if (parts[p].partWithTarcks.empty()) out.push_back(part + " has no track");
        for (const engine::ObjectRef& trackRef : parts[p].partWithTarcks) {
            const engine::SceneObject* track = trackRef.Get();
            if (!track) {
                out.push_back(part + ": a track reference is empty");
                continue;
            }
            const std::string where = part + " track " + track->name;
            // Child 1 is read further down, so a track with fewer than two children must be left
            // here.
            if (track->transform.ChildCount() < 2) {
                out.push_back(where + " needs an entry point (child 0) and a plank holder (child 1)");
                continue;
            }
            const TrackInVironment* circle = track->GetComponent<TrackInVironment>();
            // The component is required only on circular parts; a missing one and an interval of 0
            // or less give the same message.
            if (parts[p].circleRoad && (!circle || circle->angleInterval <= 0)) {
                out.push_back(where + " is circular but has no TrackInVironment with angleInterval > 0");
            }
            const int planks = track->transform.GetChild(1)->ChildCount();
            if (slots >= 0 && planks != slots) {
                out.push_back(where + " holds " + std::to_string(planks) + " planks, not the part's " + std::to_string(slots));
            }
        }
        // The last part has no next part to lead to, so its assignments are not looked at.
        if (!parts[p].separateRoad || p + 1 >= parts.size()) continue;
        const auto& assign = parts[p].assignTrancksCount;
        const int next = static_cast<int>(parts[p + 1].partWithTarcks.size());
        if (assign.size() != parts[p].partWithTarcks.size()) {
            out.push_back(part + " separates roads but assignTrancksCount has " + std::to_string(assign.size()) +
                          " entries for " + std::to_string(parts[p].partWithTarcks.size()) + " tracks");
        }
        for (size_t t = 0; t < assign.size(); ++t) {
            const int n = static_cast<int>(assign[t].currentAssignTracksArr.size());
            // Track t leads to n neighbouring tracks, t to t + n - 1, and the last must exist in
            // the next part. With 3 tracks there, track 1 with n = 2 reaches track 2 and passes;
            // with n = 3 it would reach track 3 and is reported. Only the array's size counts
            // here, not its contents.
            if (n < 1 || static_cast<int>(t) + n - 1 >= next) {
                out.push_back(part + " track " + std::to_string(t) + " leads to tracks " + std::to_string(t) + " to " +
                              std::to_string(t + n - 1) + ", outside the next part's " + std::to_string(next));
            }
        }
    }
}

Problems CheckScene(int index) {
    Problems problems;
    // Set before the load, so code that reads "Level" while the scene starts gets the index being
    // checked.
    engine::Settings::SetIntForRun("Level", index);
    engine::World world;
    engine::InstallSceneLoader(world);
    // The loader says why a scene does not load in its log line; keep it.
    std::string reason;
    // Each line overwrites the one before, so `reason` ends up with the last line logged during
    // the load.
    const engine::LogSink previous = engine::SetLogSink([&reason](std::string_view line) { reason = line; });
    const bool loaded = world.LoadSceneNow(index);
    // Restored before any return, since the sink refers to the local `reason` and must not outlive
    // it.
    engine::SetLogSink(previous);
    if (!loaded) return {reason.empty() ? "cannot load the scene" : "cannot load the scene: " + reason};
    world.Frame(1 / 60.0f);
    const GameManager* game = GameManager::instance.Get();
    // A different active scene means the frame moved on to another level, whose data must not be
    // reported under this index. The checks below read through `game`, so this one returns at
    // once.
    if (!game || world.ActiveSceneIndex() != index) return {"no level controller"};
    CheckTracks(*game, problems);
    if (game->acceptPrizeList.size() < 3) problems.push_back("fewer than three prize places");
    if (game->enemyList.size() < 2) problems.push_back("fewer than two rivals");
    // Separate from the count above: three places with one empty pass that test but are reported
    // here.
    for (const engine::ObjectRef& prize : game->acceptPrizeList) {
        if (!prize) problems.push_back("a prize place reference is empty");
    }
    const UIManager* ui = UIManager::instance.Get();
    // Spare labels pass; a missing UIManager is reported with the same message.
    if (!ui || ui->judgeAnswerList.size() < game->enemyList.size()) {
        problems.push_back("judgeAnswerList holds fewer labels than enemyList has rivals");
    }
    if (!game->player) problems.push_back("no player");
    return problems;
}

}  // namespace

int CheckScenes(const std::string& which) {
    const int count = engine::SceneCount();
    std::vector<int> scenes;
    if (which == "all") {
        for (int i = 0; i < count; ++i) scenes.push_back(i);
    } else {
        char* end = nullptr;
        const long index = std::strtol(which.c_str(), &end, 10);
        // An empty string parses as 0 with `end` at the terminator, so it needs its own test. "3x"
        // stops at the x and is refused, and a number too big for long is clamped by strtol and
        // fails the range test.
        if (which.empty() || *end != '\0' || index < 0 || index >= count) {
            std::cerr << "plankquiz: --check-scene needs a scene index from 0 to " << count - 1 << " or all, not '" << which
                      << "'\n";
            return 2;
        }
        scenes.push_back(static_cast<int>(index));
    }
    // The levels' own boot lines would drown the report.
    const engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    int total = 0;
    for (int scene : scenes) {
        const Problems problems = CheckScene(scene);
        for (const std::string& p : problems) std::cout << engine::ScenePath(scene) << ": " << p << "\n";
        if (problems.empty()) std::cout << engine::ScenePath(scene) << ": clean\n";
        total += static_cast<int>(problems.size());
    }
    // CheckScene's own sink swap nests inside this one and returns to the silent sink, so the
    // caller's sink comes back only here.
    engine::SetLogSink(previous);
    return total > 0 ? 1 : 0;
}
