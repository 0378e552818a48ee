#include "engine/scene/TemplatePlans.h"

#include <map>
#include <unordered_map>

#include "engine/scene/FieldCodec.h"

namespace engine {

namespace {

struct CachedPlan {
    // Read successfully that many times: the first use builds from the plan as
    // read, the second keeps it, and later ones copy it.
    enum class Uses { None, Once, Kept };
    std::shared_ptr<const JsonFile> file;
    Uses uses = Uses::None;
    Plan plan;
};

std::map<std::string, CachedPlan>& Cache() {
    static std::map<std::string, CachedPlan> plans;
    return plans;
}

class PlanCopier {
public:
    explicit PlanCopier(const Plan& original) : original(original) {}

    Plan Copy() {
        Plan copy;
        for (const auto& root : original.roots) copy.roots.push_back(CopyObject(*root));
        std::unordered_map<uint64_t, size_t> refIndex;
        for (size_t i = 0; i < original.refs.size(); ++i) refIndex.emplace(original.refs[i].ref.serial, i);
        // In the order the original's were bound, so that a field read twice
        // (a template's value, then an override) ends with the same target.
        copy.refs.resize(original.refs.size());
        for (const FieldReplay& replay : original.replays) {
            Component* component = components.at(replay.component);
            FieldReader reader;
            reader.SetPlace(replay.file, {}, replay.type->name);
            ReadFieldsOf(component, replay.type->fields, *replay.fields, reader);
            std::vector<PendingRef> refs = reader.TakeRefs();
            if (refs.size() != replay.refSerials.size()) throw LoadError("a template copy read its references differently");
            for (size_t i = 0; i < refs.size(); ++i) {
                const size_t at = refIndex.at(replay.refSerials[i]);
                const BoundRef& bound = original.refs[at];
                BoundRef& target = copy.refs[at];
                target.target = objects.at(bound.target);
                target.component = bound.component ? components.at(bound.component) : nullptr;
                target.ref = std::move(refs[i]);
            }
        }
        return copy;
    }

private:
    std::unique_ptr<ObjectPlan> CopyObject(const ObjectPlan& from) {
        auto object = std::make_unique<ObjectPlan>();
        object->name = from.name;
        object->tag = from.tag;
        object->layer = from.layer;
        object->active = from.active;
        object->position = from.position;
        object->rotation = from.rotation;
        object->scale = from.scale;
        objects[&from] = object.get();
        for (const auto& component : from.components) {
            const ComponentType* type = TypeRegistry::Of(*component);
            std::unique_ptr<Component> fresh = type->create();
            fresh->SetEnabled(component->Enabled());
            components[component.get()] = fresh.get();
            object->components.push_back(std::move(fresh));
        }
        for (const auto& child : from.children) object->children.push_back(CopyObject(*child));
        return object;
    }

    const Plan& original;
    std::unordered_map<const ObjectPlan*, ObjectPlan*> objects;
    std::unordered_map<const Component*, Component*> components;
};

}  // namespace

Plan CopyPlan(const Plan& plan) { return PlanCopier(plan).Copy(); }

namespace {

// A plan of `file`, read with `read` at its first and second use and copied
// ever after while `entry` holds the same file: a file used once (most scenes,
// the templates placed once) costs one reading and no copy.
Plan CachedPlanCopy(CachedPlan& entry, const std::shared_ptr<const JsonFile>& file, Plan (*read)(const JsonFile&)) {
    if (entry.file != file) entry = CachedPlan{file, CachedPlan::Uses::None, {}};
    if (entry.uses == CachedPlan::Uses::Kept) return CopyPlan(entry.plan);
    Plan plan = read(*file);
    if (entry.uses == CachedPlan::Uses::None) {
        entry.uses = CachedPlan::Uses::Once;
        return plan;
    }
    entry.plan = std::move(plan);
    entry.uses = CachedPlan::Uses::Kept;
    return CopyPlan(entry.plan);
}

// The scene file read last, with its plan: a level played again (a retry, the
// balance plays) is not read again, and the levels left behind are not kept.
CachedPlan& LastScene() {
    static CachedPlan last;
    return last;
}

}  // namespace

Plan TemplatePlanCopy(const std::string& name) {
    std::string error;
    const std::shared_ptr<const JsonFile> file = FindTemplateFile(name, error);
    if (!file) throw LoadError(error);
    return CachedPlanCopy(Cache()[file->path], file, &ReadTemplatePlan);
}

Plan ScenePlanCopy(const std::string& path) {
    CachedPlan& last = LastScene();
    std::shared_ptr<const JsonFile> file = last.file && last.file->path == path ? last.file : nullptr;
    if (!file) {
        std::string error;
        file = ReadJsonFile(path, error);
        if (!file) throw LoadError(error);
    }
    return CachedPlanCopy(last, file, &ReadScenePlan);
}

void ForgetLastScene() { LastScene() = CachedPlan{}; }

}  // namespace engine
