/*
 * Maps build indexes to scene files and turns a file into a function that builds it. ReadScene,
 * installed in the world, looks the index up in build.json and hands the path to ReadSceneFile,
 * which reads the whole plan at once and leaves only the building for later. A list or scene that
 * cannot be read is logged and comes back empty, so callers test for that instead of catching.
 */
#include "engine/scene/SceneLoader.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplatePlans.h"

namespace engine {

namespace {

std::string SceneDir() { return AssetDir() + "/scenes"; }

// The build list, or an empty one after logging why.
std::vector<std::string> BuildList() {
    std::string error;
    const std::shared_ptr<const JsonFile> file = ReadCachedJson(SceneDir() + "/build.json", error);
    if (!file) {
        Log(error);
        return {};
    }
    // The conditional yields a copy, kept alive by the reference. Null stands for a missing list;
    // it skips the loop and is logged below.
    const nlohmann::json& scenes = file->root.is_object() && file->root.contains("scenes") ? file->root["scenes"] : nlohmann::json();
    std::vector<std::string> list;
    for (size_t i = 0; scenes.is_array() && i < scenes.size(); ++i) {
        const JsonPath at{JsonStep{"scenes", -1}, JsonStep{{}, static_cast<int>(i)}};
        std::string reason;
        if (!scenes[i].is_string()) {
            reason = "expected a scene file name";
        } else if (!CheckResourceName(scenes[i].get<std::string>(), reason)) {
            reason = "scene file: " + reason;
        }
        if (!reason.empty()) {
            Log(file->Where(at) + ": " + reason);
            // One bad entry empties the list: leaving it out would shift the build index of each
            // later scene.
            return {};
        }
        list.push_back(scenes[i].get<std::string>());
    }
    if (!scenes.is_array()) Log(file->Where({}) + ": expected {\"scenes\": [file, ...]}");
    return list;
}

SceneBuilder ReadScene(int index) {
    const std::vector<std::string> list = BuildList();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log("no scene with build index " + std::to_string(index) + " (the build has " + std::to_string(list.size()) + ")");
        return {};
    }
    return ReadSceneFile(SceneDir() + "/" + list[index]);
}

}  // namespace

SceneBuilder ReadSceneFile(const std::string& path) {
    try {
        // The returned function shares ownership of the plan, which must outlive this call.
        auto plan = std::make_shared<Plan>(ScenePlanCopy(path));
        return [plan](World& world) { BuildPlan(world, *plan, nullptr); };
    } catch (const LoadError& e) {
        Log(e.what());
        return {};
    }
}

void InstallSceneLoader(World& world) { world.SetSceneLoader(&ReadScene); }

int SceneCount() { return static_cast<int>(BuildList().size()); }

std::string ScenePath(int index) {
    const std::vector<std::string> list = BuildList();
    return index >= 0 && index < static_cast<int>(list.size()) ? SceneDir() + "/" + list[index] : std::string();
}

}  // namespace engine
