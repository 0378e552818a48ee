/*
 * Reads the level setting within its limits, maps a level to a scene and overrides a setting that
 * is out of range.
 */
#include "level/StoredLevel.h"

#include <algorithm>

#include "engine/scene/Settings.h"

int StoredLevel() { return std::clamp(engine::Settings::GetInt("Level", 0), 0, MAX_STORED_LEVEL); }

int SceneOfLevel(int level, int sceneCount) {
    if (sceneCount <= 0) return 0;
    // % keeps the sign in C++: -1 % 12 is -1, and (-1 + 12) % 12 gives 11.
    return (level % sceneCount + sceneCount) % sceneCount;
}

std::string ClampStoredLevelForRun() {
    const int stored = engine::Settings::GetInt("Level", 0);
    const int level = StoredLevel();
    if (stored == level) return {};
    engine::Settings::SetIntForRun("Level", level);
    return "stored level " + std::to_string(stored) + " is out of range (0 to " + std::to_string(MAX_STORED_LEVEL) +
           "); playing level " + std::to_string(level);
}
