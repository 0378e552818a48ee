/*
 * Keeps the best finishing place per map level in the stored settings and works out the place a
 * finish earned. Reading and writing a record both go through Key, so they cannot drift apart.
 */
#include "ui/LevelRecords.h"

#include <algorithm>

#include "engine/scene/Settings.h"
#include "level/GameManager.h"

namespace LevelRecords {

std::string Key(int mapLevel) { return "BestPlace" + std::to_string(mapLevel + 1); }

// A negative stored value reads as 0, so it counts as no place yet.
int BestPlace(int mapLevel) { return std::max(engine::Settings::GetInt(Key(mapLevel), 0), 0); }

bool NotePlace(int mapLevel, int place) {
    if (place < 1) return false;
    const int best = BestPlace(mapLevel);
    // A best of 0 lets the first finish in. After that only a smaller number is stored: with a
    // best of 3, a 2 replaces it and another 3 does not.
    if (best > 0 && best <= place) return false;
    engine::Settings::SetInt(Key(mapLevel), place);
    return true;
}

int CurrentMapLevel() {
    // In C++ the remainder of a negative number is not positive, so a stored -1 gives -1 here and
    // the next line wraps it to the last map level.
    const int level = engine::Settings::GetInt("Level", 0) % LEVEL_SCENE_COUNT;
    return level < 0 ? level + LEVEL_SCENE_COUNT : level;
}

int FinishPlace(const std::string& player, const std::vector<std::string>& podium,
                const std::vector<std::pair<std::string, int>>& totals) {
    const auto own = std::find_if(totals.begin(), totals.end(), [&](const auto& racer) { return racer.first == player; });
    if (own == totals.end()) return 0;
    const auto onPodium = std::find(podium.begin(), podium.end(), player);
    if (onPodium != podium.end()) return static_cast<int>(onPodium - podium.begin()) + 1;
    int placed = 0;
    int ahead = 0;
    // With a podium of A and B and totals A 9, B 7, C 6, player 4, placed is 2 and ahead is 1, so
    // the player is 4th. A tie does not count as ahead.
    for (const auto& [name, total] : totals) {
        const bool off = std::find(podium.begin(), podium.end(), name) == podium.end();
        if (!off) ++placed;
        if (off && total > own->second) ++ahead;
    }
    return placed + 1 + ahead;
}

}  // namespace LevelRecords
