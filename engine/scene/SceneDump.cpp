/*
 * Builds a JSON summary of a world by walking its root objects and recursing through their
 * children. Some members at their default, such as an active flag that is true, are left out to
 * keep the output short. Sections added by other code are held in a static list and run after the
 * objects, in the order their names were first added.
 */
#include "engine/scene/SceneDump.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Four decimals keep the summary readable; the values stay exact per seed.
double Round(float v) {
    // 1.23456 becomes 12345.6, then 12346, then 1.2346.
    const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
    // -0.00001 rounds to negative zero, which equals 0 and is replaced so that it does not print
    // as -0.0.
    return r == 0 ? 0.0 : r;
}

nlohmann::ordered_json DumpObject(const SceneObject& object) {
    nlohmann::ordered_json out = {{"name", object.name}};
    if (object.Tag() != "Untagged") out["tag"] = object.Tag();
    if (!object.ActiveSelf()) out["active"] = false;
    const Vec3 p = object.transform.Position();
    out["position"] = {Round(p.x), Round(p.y), Round(p.z)};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : object.Components()) {
        // A component whose type name is empty still shows up, as "?".
        const std::string name = c->TypeName().empty() ? std::string("?") : std::string(c->TypeName());
        components.push_back(c->Enabled() ? name : name + " (disabled)");
    }
    if (!components.empty()) out["components"] = std::move(components);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const Transform* child : object.transform.Children()) children.push_back(DumpObject(child->Object()));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

std::vector<std::pair<std::string, DumpSection>>& Sections() {
    static std::vector<std::pair<std::string, DumpSection>> sections;
    return sections;
}

}  // namespace

void AddDumpSection(std::string name, DumpSection section) {
    for (auto& [existing, fn] : Sections()) {
        if (existing == name) {
            // Replaced in place, so the section keeps its position in the output.
            fn = std::move(section);
            return;
        }
    }
    Sections().emplace_back(std::move(name), std::move(section));
}

nlohmann::ordered_json DumpWorld(const World& world) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const SceneObject* root : world.Roots()) objects.push_back(DumpObject(*root));
    nlohmann::ordered_json out = {
        {"scene", world.ActiveSceneIndex()}, {"frame", world.GetTime().frameCount}, {"objects", std::move(objects)}};
    for (const auto& [name, section] : Sections()) out[name] = section(world);
    return out;
}

}  // namespace engine
