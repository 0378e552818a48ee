#pragma once
// Scenes by build index. assets/scenes/build.json lists the scene files in
// build order: {"scenes": ["levels/Level01.json", ...]}, paths relative to
// assets/scenes/. A scene is read completely before the current one goes, so
// a broken file is one log line ("path:line:column: reason") and the current
// scene stays.
#include <string>

#include "engine/core/World.h"

namespace engine {

// Makes `world` load scenes from the build list.
void InstallSceneLoader(World& world);
// The number of scenes in the build list (0 after a log line when it cannot be read).
int SceneCount();
// The file of scene `index`, or "" when out of range.
std::string ScenePath(int index);
// Reads a scene file from any path (the samples, a scene being written) and
// returns what builds it, or an empty function after a log line saying why.
SceneBuilder ReadSceneFile(const std::string& path);

}  // namespace engine
