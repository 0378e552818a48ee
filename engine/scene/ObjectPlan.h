#pragma once
// Scene and template files read into a plan of objects before anything enters
// the world: every component is created and its fields are set, and every
// reference is checked against the plan. Only a plan that read without error
// is built, so a broken file never leaves a half-built scene.
//
// An object in a file:
//   {"id": 3, "name": "Player", "tag": "Player", "layer": 8, "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "PlayerController", "enabled": true, "fields": {...}}],
//    "children": [...]}
// A template instance takes its objects from assets/templates/NAME.json and
// may change them:
//   {"template": "Bridge", "id": 4, "name": "Bridge 1", "position": [...],
//    "overrides": [{"path": "Body", "active": false},
//                  {"path": "", "component": "Bridge", "fields": {"bridgeIndex": 2}}],
//    "components": [...], "children": [...]}
// Ids are numbers or strings, unique within their file; references use the ids
// of their own file: {"ref": 4, "path": "Body/Letter"}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"
#include "engine/scene/JsonFile.h"

namespace engine {

class SceneObject;
class World;

struct ObjectPlan {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<ObjectPlan>> children;
    // Set by BuildPlan.
    SceneObject* built = nullptr;
};

// A reference with its target found in the plan.
struct BoundRef {
    PendingRef ref;
    ObjectPlan* target = nullptr;
    Component* component = nullptr;
};

// One reading of a component's "fields" (its own entry, or an override of
// it), kept so that a cached plan can be copied by reading the same values
// again, without the rest of the file (TemplatePlans.h).
struct FieldReplay {
    Component* component = nullptr;
    const ComponentType* type = nullptr;
    const nlohmann::json* fields = nullptr;
    const JsonFile* file = nullptr;
    // The serials of the references this reading queued, in order (a template
    // checked on the way numbers its own in between).
    std::vector<uint64_t> refSerials;
};

struct Plan {
    std::vector<std::unique_ptr<ObjectPlan>> roots;
    std::vector<BoundRef> refs;
    // Every reading of fields, in the order they were read.
    std::vector<FieldReplay> replays;
    // The template files the plan's instances came from (`replays` points into them).
    std::vector<std::shared_ptr<const JsonFile>> templateFiles;
};

// Reads {"objects": [...]} of a scene file. Throws LoadError.
Plan ReadScenePlan(const JsonFile& file);
// Reads {"object": {...}} of a template file (one root). Throws LoadError.
Plan ReadTemplatePlan(const JsonFile& file);

// Creates the plan's objects under `parent` (nullptr = at the root) and binds
// its references. Open a load around it (World::BeginLoad) so that Awake sees
// the references set. Returns the root objects.
std::vector<SceneObject*> BuildPlan(World& world, Plan& plan, SceneObject* parent);

// The parsed template file assets/templates/NAME.json, cached; nullptr with
// `error` set when the name is bad or the file cannot be read.
std::shared_ptr<const JsonFile> FindTemplateFile(const std::string& name, std::string& error);

}  // namespace engine
