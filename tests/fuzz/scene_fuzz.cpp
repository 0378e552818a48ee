// A scene file, read into a plan as a scene load does (templates it names
// come from the shipped assets).
#include "tests/fuzz/FuzzKit.h"

#include "engine/scene/ObjectPlan.h"

FUZZ_TARGET(scene) {
    std::string error;
    const auto file = engine::ParseJsonText("scene.json", input, error);
    if (!file) return;
    try {
        engine::ReadScenePlan(*file);
    } catch (const engine::LoadError&) {
    }
}
