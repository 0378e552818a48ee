#pragma once
// The stored setting "Level" and the scene that plays it, in one place for
// the level controller and the runners.
#include <string>

// The game is built with this many level scenes; level L plays scene L modulo it.
constexpr int LEVEL_SCENE_COUNT = 12;

// The highest level kept: "Level" + 1 (the analytics "level_name", the HUD)
// must never overflow, whatever a hand-edited settings file holds.
constexpr int MAX_STORED_LEVEL = 1000000;

// The stored "Level" (0 when absent), clamped to 0..MAX_STORED_LEVEL.
int StoredLevel();

// The scene of level `level`: level modulo `sceneCount`, in 0..sceneCount-1
// for any level (a negative one too).
int SceneOfLevel(int level, int sceneCount = LEVEL_SCENE_COUNT);

// Clamps the stored value for this run (so every reader sees the clamped one)
// and returns the line that says so, or "" when it was in range.
std::string ClampStoredLevelForRun();
