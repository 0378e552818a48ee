/*
 * Creates objects in a world from a named template or from a live object. Both routes produce a
 * Plan and pass it to BuildPlan between BeginLoad and EndLoad. A live object is copied by writing
 * each registered component's fields to JSON and reading them into a new component; references are
 * bound once the whole hierarchy is built, because their targets may be copies that do not exist
 * before then.
 */
#include "engine/scene/Instantiate.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/TemplatePlans.h"

namespace engine {

namespace {

// Reads back what a FieldWriter wrote for a copy: assets by slot.
class CopyReader : public FieldReader {
public:
    explicit CopyReader(const FieldWriter& writer) : writer(writer) {}

    // The token is an index into the writer's asset list, so the copy shares the original's asset,
    // including one without a resource name. Null tokens are handled earlier, in ReadAsset.
    std::shared_ptr<Asset> FindAsset(const nlohmann::json& token) override {
        const size_t slot = token.get<size_t>();
        return slot < writer.Assets().size() ? writer.Assets()[slot] : nullptr;
    }

private:
    const FieldWriter& writer;
};

// Holds the state of one copy operation. `writer` is declared before `reader`, which keeps a
// reference to it. `copies` points into the plan, so the plan must outlive BindRefs.
struct Copier {
    FieldWriter writer;
    CopyReader reader{writer};
    std::map<const SceneObject*, ObjectPlan*> copies;

    // Recurses through the children and records each original beside its plan, which later tells
    // BindRefs whether a target lies inside the copied hierarchy.
    std::unique_ptr<ObjectPlan> Copy(const SceneObject& original) {
        auto plan = std::make_unique<ObjectPlan>();
        plan->name = original.name;
        plan->tag = original.Tag();
        plan->layer = original.layer;
        plan->active = original.ActiveSelf();
        plan->position = original.transform.LocalPosition();
        plan->rotation = original.transform.LocalRotation();
        plan->scale = original.transform.LocalScale();
        copies[&original] = plan.get();
        for (const auto& component : original.Components()) CopyComponent(*component, *plan);
        for (const Transform* child : original.transform.Children()) plan->children.push_back(Copy(child->Object()));
        return plan;
    }

    // An unregistered component is logged and left out, while the rest of the object is still
    // copied. Fields are written before they are read because the reader looks up asset slots in
    // the writer. Moving the finished component into the plan moves its pointer alone, so
    // addresses held by queued references stay valid.
    void CopyComponent(const Component& component, ObjectPlan& plan) {
        const ComponentType* type = TypeRegistry::Of(component);
        if (!type) {
            Log("cannot copy an unregistered component of " + component.GameObject().name);
            return;
        }
        const nlohmann::json fields = WriteFieldsOf(&component, type->fields, writer);
        std::unique_ptr<Component> copy = type->create();
        reader.SetPlace(nullptr, {}, type->name);
        ReadFieldsOf(copy.get(), type->fields, fields, reader);
        copy->SetEnabled(component.Enabled());
        plan.components.push_back(std::move(copy));
    }

    // References into the copied objects go to the copies, the rest stay.
    void BindRefs() {
        // If A is copied and its component refers to A and to an outside object C, slot 0 resolves
        // to the new A and slot 1 to C itself.
        for (PendingRef& ref : reader.TakeRefs()) {
            const size_t slot = ref.id.get<size_t>();
            if (slot >= writer.Objects().size()) continue;
            const SceneObject* original = writer.Objects()[slot];
            const auto copied = copies.find(original);
            // `built` is the object created from the plan, so BuildPlan must have run.
            SceneObject* target = copied != copies.end() ? copied->second->built : const_cast<SceneObject*>(original);
            Component* component = nullptr;
            if (ref.pick) {
                const int index = ref.pick(target->Components());
                // A target without a fitting component leaves the reference empty.
                if (index < 0) continue;
                component = target->Components()[index].get();
            }
            ref.assign(*target, component);
        }
    }
};

SceneObject* BuildTemplate(const std::string& name, SceneObject* parent, World& world) {
    try {
        // Fetched before BeginLoad, so a template that cannot be loaded is logged without a load
        // having begun.
        Plan plan = TemplatePlanCopy(name);
        world.BeginLoad();
        SceneObject* root = BuildPlan(world, plan, parent).front();
        world.EndLoad();
        return root;
    } catch (const LoadError& e) {
        Log(e.what());
        return nullptr;
    }
}

}  // namespace

SceneObject* InstantiateTemplate(const std::string& name, SceneObject* parent) {
    // The parent's world takes precedence; the current world is used for a copy without a parent.
    World* world = parent ? &parent->GetWorld() : World::Current();
    if (!world) {
        Log("cannot copy template " + name + ": no world");
        return nullptr;
    }
    return BuildTemplate(name, parent, *world);
}

SceneObject* Instantiate(const TemplateRef& original, SceneObject* parent) {
    if (!original.IsSet()) {
        Log("cannot copy an empty template reference");
        return nullptr;
    }
    return InstantiateTemplate(original.name, parent);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    World& world = original.GetWorld();
    Copier copier;
    Plan plan;
    plan.roots.push_back(copier.Copy(original));
    world.BeginLoad();
    SceneObject* root = BuildPlan(world, plan, parent).front();
    // Needs the objects from BuildPlan and runs before EndLoad, so references are set by the time
    // the load ends.
    copier.BindRefs();
    world.EndLoad();
    return root;
}

}  // namespace engine
