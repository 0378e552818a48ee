/*
 * Reads a scene or template file into a tree of ObjectPlans with components already created and
 * filled, then builds that tree in a World. One PlanReader handles one file: ReadEntry goes down
 * the object tree, and a template instance starts a nested PlanReader whose finished plan is
 * merged into the outer one. References are queued while fields are read, bound to plan objects by
 * Bind once the whole file is read, and assigned to real objects by BuildPlan once these exist. A
 * problem throws LoadError while the world is still untouched.
 */
#include "engine/scene/ObjectPlan.h"

#include <map>

#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// Templates may hold instances of other templates, but not of themselves.
constexpr int MAX_TEMPLATE_DEPTH = 16;
// Children of children..., counted across template instances; building and
// destroying objects recurse once per level.
constexpr int MAX_OBJECT_DEPTH = 128;

using Json = nlohmann::json;

// The path comes in by value, so the caller's own path stays as it was. The index of -1 marks a
// step by key.
JsonPath Append(JsonPath at, std::string key) {
    at.push_back(JsonStep{std::move(key), -1});
    return at;
}

JsonPath Append(JsonPath at, int index) {
    at.push_back(JsonStep{{}, index});
    return at;
}

// One step onto the path the reader shares down the object tree, taken off
// again on the way back: a deep tree costs one path, not a copy per level.
class PathStep {
public:
    // The destructor also runs when a LoadError passes through, and nested steps come off in
    // reverse order, so the shared path always ends as it began.
    PathStep(JsonPath& path, JsonStep step) : path(path) { path.push_back(std::move(step)); }
    ~PathStep() { path.pop_back(); }
    // A copy would take a second step off the path.
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    JsonPath& path;
};

// A member outside the list is an error, so a misspelt "postion" stops the load instead of being
// ignored. Passing this check also proves that `data` is an object, which the lookups after it
// depend on.
void CheckKeys(const JsonFile& file, const JsonPath& at, const Json& data, std::initializer_list<const char*> allowed,
               const char* what) {
    if (!data.is_object()) FailAt(&file, at, std::string("expected ") + what + " object, got " + DescribeJson(data));
    for (const auto& [key, value] : data.items()) {
        bool known = false;
        for (const char* k : allowed) known = known || key == k;
        if (!known) {
            std::string list;
            for (const char* k : allowed) list += std::string(list.empty() ? "" : ", ") + k;
            FailAt(&file, Append(at, key), "unknown member \"" + key + "\" of " + what + " (" + list + ")");
        }
    }
}

// "Body/Letter" looks for a child Body, then for Letter below it. An empty path gives `from`
// itself, a missing name gives nullptr, and among children of the same name the first wins. Names
// are compared as they stand in the plan now, so an override that renames an object changes the
// path that later overrides and this file's references must use.
ObjectPlan* FindByPath(ObjectPlan* from, const std::string& path) {
    size_t start = 0;
    while (from && start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        ObjectPlan* next = nullptr;
        for (const auto& child : from->children) {
            if (child->name == name) {
                next = child.get();
                break;
            }
        }
        from = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return from;
}

// One file being read: its ids and the references waiting for them.
struct FileScope {
    explicit FileScope(const JsonFile& file) : file(file) {}
    const JsonFile& file;
    FieldReader reader;
    // Keyed by the dumped JSON, so the number 3 and the string "3" are different ids. The pointers
    // stay good while plans move between vectors, because each ObjectPlan sits in its own
    // unique_ptr.
    std::map<std::string, ObjectPlan*> ids;
};

class PlanReader {
public:
    // `objectDepth`: how deep in the tree of objects the file's root object stands.
    PlanReader(int depth, int objectDepth) : depth(depth), objectDepth(objectDepth) {}

    Plan ReadScene(const JsonFile& file) {
        FileScope scope(file);
        CheckKeys(file, {}, file.root, {"objects"}, "a scene");
        static const Json NO_OBJECTS = Json::array();
        JsonPath at{JsonStep{"objects", -1}};
        // Bound by reference: the objects are read where they stand, never copied.
        const Json& objects = file.root.contains("objects") ? file.root["objects"] : NO_OBJECTS;
        if (!objects.is_array()) FailAt(&file, at, "expected an array of objects, got " + DescribeJson(objects));
        for (size_t i = 0; i < objects.size(); ++i) {
            const PathStep step(at, JsonStep{{}, static_cast<int>(i)});
            plan.roots.push_back(ReadEntry(scope, at, objects[i]));
        }
        // Bound after the last root is read, since a reference may name an object further down the
        // file.
        Bind(scope);
        // `plan` is a member and would be copied without the move, which its unique_ptrs forbid.
        // The reader is empty afterwards and serves one file.
        return std::move(plan);
    }

    Plan ReadTemplate(const JsonFile& file) {
        FileScope scope(file);
        CheckKeys(file, {}, file.root, {"object"}, "a template");
        if (!file.root.contains("object")) FailAt(&file, {}, "a template needs \"object\"");
        JsonPath at{JsonStep{"object", -1}};
        // Exactly one root is added here, and ReadInstance counts on it when it takes the front
        // one.
        plan.roots.push_back(ReadEntry(scope, at, file.root["object"]));
        Bind(scope);
        return std::move(plan);
    }

private:
    std::unique_ptr<ObjectPlan> ReadEntry(FileScope& scope, JsonPath& at, const Json& data) {
        // `objectDepth` is the number of objects above this one, so a chain of 128 objects passes
        // and the next level fails. The count is not restored when something throws, as the reader
        // is given up then.
        if (objectDepth >= MAX_OBJECT_DEPTH) {
            FailAt(&scope.file, at, "objects nest deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
        }
        ++objectDepth;
        std::unique_ptr<ObjectPlan> object = data.is_object() && data.contains("template") ? ReadInstance(scope, at, data)
                                                                                          : ReadObject(scope, at, data);
        --objectDepth;
        // Data that is not an object has already failed in CheckKeys by now. For an instance the
        // id stands for the template's root object, seen from the file that holds the instance.
        if (data.contains("id")) AddId(scope, Append(at, "id"), data["id"], object.get());
        return object;
    }

    std::unique_ptr<ObjectPlan> ReadObject(FileScope& scope, JsonPath& at, const Json& data) {
        CheckKeys(scope.file, at, data,
                  {"id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"},
                  "an object");
        auto object = std::make_unique<ObjectPlan>();
        ReadProperties(*object, scope, at, data);
        ReadAdditions(*object, scope, at, data);
        return object;
    }

    std::unique_ptr<ObjectPlan> ReadInstance(FileScope& scope, JsonPath& at, const Json& data) {
        CheckKeys(scope.file, at, data,
                  {"template", "id", "name", "tag", "layer", "active", "position", "rotation", "scale", "overrides",
                   "components", "children"},
                  "a template instance");
        const JsonPath nameAt = Append(at, "template");
        if (!data["template"].is_string()) FailAt(&scope.file, nameAt, "expected a template name");
        const std::string name = data["template"].get<std::string>();
        // A template that holds itself would recurse without end; this check is what stops it. A
        // scene is read at depth 0, so 16 templates inside one another pass and the seventeenth
        // fails.
        if (depth >= MAX_TEMPLATE_DEPTH) FailAt(&scope.file, nameAt, "templates nest too deep (does " + name + " hold itself?)");
        std::string error;
        const std::shared_ptr<const JsonFile> file = FindTemplateFile(name, error);
        if (!file) FailAt(&scope.file, nameAt, error);

        // ReadEntry has already counted this instance, and the inner reader counts the template's
        // root, which is the same object, so one level comes off. For an instance at the top,
        // `objectDepth` is 1 here and the inner reader starts again at 0.
        Plan inner = PlanReader(depth + 1, objectDepth - 1).ReadTemplate(*file);
        // The template's references and replays go in ahead of those this instance adds, so
        // running through either list in order applies an override after the value it replaces.
        for (BoundRef& ref : inner.refs) plan.refs.push_back(std::move(ref));
        for (const FieldReplay& replay : inner.replays) plan.replays.push_back(replay);
        for (auto& used : inner.templateFiles) plan.templateFiles.push_back(std::move(used));
        // The replays point into this file's JSON, so the plan holds a share of it for as long as
        // it lives.
        plan.templateFiles.push_back(file);
        std::unique_ptr<ObjectPlan> object = std::move(inner.roots.front());
        // The order decides who wins: the instance's own members replace the template's, and an
        // override with an empty path replaces both. Additions come last, so overrides cannot
        // reach the components and children that this same entry adds.
        ReadProperties(*object, scope, at, data);
        if (data.contains("overrides")) ReadOverrides(*object, scope, Append(at, "overrides"), data["overrides"]);
        ReadAdditions(*object, scope, at, data);
        return object;
    }

    void AddId(FileScope& scope, const JsonPath& at, const Json& id, ObjectPlan* object) {
        if (!id.is_number_integer() && !id.is_string()) FailAt(&scope.file, at, "an id is an integer or a string");
        // emplace leaves an existing entry alone and reports false, which is how a duplicate id
        // shows.
        if (!scope.ids.emplace(id.dump(), object).second) FailAt(&scope.file, at, "id " + id.dump() + " is used twice");
    }

    // The members every object, instance and override may set.
    void ReadProperties(ObjectPlan& object, FileScope& scope, const JsonPath& at, const Json& data) {
        FieldReader& r = scope.reader;
        // A member that is absent leaves the value alone: the default for a new object, the
        // template's value for an instance or an override. The codec follows from the type of the
        // plan's field, so `layer` is read as an int and `rotation` as a Quat.
        auto read = [&](const char* key, auto& value) {
            if (!data.contains(key)) return;
            r.SetPlace(&scope.file, Append(at, key), key);
            FieldCodec<std::decay_t<decltype(value)>>::Read(value, data[key], r);
        };
        read("name", object.name);
        read("tag", object.tag);
        read("layer", object.layer);
        read("active", object.active);
        read("position", object.position);
        read("rotation", object.rotation);
        read("scale", object.scale);
    }

    // Both lists are appended to, so an instance keeps the template's components and children in
    // front of its own.
    void ReadAdditions(ObjectPlan& object, FileScope& scope, JsonPath& at, const Json& data) {
        if (data.contains("components")) ReadComponents(object, scope, Append(at, "components"), data["components"]);
        if (!data.contains("children")) return;
        // Together with the index step below, the path of a third child ends in "children", 2.
        // Both steps are gone again when this returns.
        const PathStep childrenStep(at, JsonStep{"children", -1});
        const Json& children = data["children"];
        if (!children.is_array()) FailAt(&scope.file, at, "expected an array of objects, got " + DescribeJson(children));
        for (size_t i = 0; i < children.size(); ++i) {
            const PathStep step(at, JsonStep{{}, static_cast<int>(i)});
            object.children.push_back(ReadEntry(scope, at, children[i]));
        }
    }

    void ReadComponents(ObjectPlan& object, FileScope& scope, const JsonPath& at, const Json& list) {
        if (!list.is_array()) FailAt(&scope.file, at, "expected an array of components, got " + DescribeJson(list));
        for (size_t i = 0; i < list.size(); ++i) {
            const JsonPath entryAt = Append(at, static_cast<int>(i));
            const Json& entry = list[i];
            CheckKeys(scope.file, entryAt, entry, {"type", "enabled", "fields"}, "a component");
            if (!entry.contains("type") || !entry["type"].is_string()) FailAt(&scope.file, entryAt, "a component needs a \"type\" name");
            const std::string typeName = entry["type"].get<std::string>();
            // The type must be registered under exactly this name, since the registry also
            // supplies the function that creates the component.
            const ComponentType* type = TypeRegistry::Find(typeName);
            if (!type) FailAt(&scope.file, Append(entryAt, "type"), "unknown component " + typeName);
            std::unique_ptr<Component> component = type->create();
            ReadComponentBody(*component, *type, scope, entryAt, entry);
            // Moving the unique_ptr does not move the component, so the pointer that
            // ReadComponentBody stored in the replay stays valid.
            object.components.push_back(std::move(component));
        }
    }

    // Serves both a new component and an override of an existing one, so whatever the entry leaves
    // out stays as it is.
    void ReadComponentBody(Component& component, const ComponentType& type, FileScope& scope, const JsonPath& at,
                           const Json& entry) {
        FieldReader& r = scope.reader;
        if (entry.contains("enabled")) {
            r.SetPlace(&scope.file, Append(at, "enabled"), type.name + ".enabled");
            bool enabled = true;
            ReadBool(enabled, entry["enabled"], r);
            component.SetEnabled(enabled);
        }
        if (entry.contains("fields")) {
            r.SetPlace(&scope.file, Append(at, "fields"), type.name);
            // Marks where the queue of references stands before the fields are read, so that
            // SerialsFrom can give back just those this reading added.
            const size_t firstRef = r.QueuedRefs();
            ReadFieldsOf(&component, type.fields, entry["fields"], r);
            // The replay points into the JSON of the file being read. Template files of instances
            // are kept by the plan, but the file passed to ReadScenePlan or ReadTemplatePlan is
            // not; its owner must keep it while the replays are in use.
            plan.replays.push_back(FieldReplay{&component, &type, &entry["fields"], &scope.file, r.SerialsFrom(firstRef)});
        }
    }

    // Changes to the objects of a template instance, found by path below its root.
    void ReadOverrides(ObjectPlan& root, FileScope& scope, const JsonPath& at, const Json& list) {
        if (!list.is_array()) FailAt(&scope.file, at, "expected an array of overrides, got " + DescribeJson(list));
        for (size_t i = 0; i < list.size(); ++i) {
            const JsonPath entryAt = Append(at, static_cast<int>(i));
            const Json& entry = list[i];
            CheckKeys(scope.file, entryAt, entry,
                      {"path", "name", "tag", "layer", "active", "position", "rotation", "scale", "component", "enabled", "fields"},
                      "an override");
            std::string path;
            if (entry.contains("path")) {
                if (!entry["path"].is_string()) FailAt(&scope.file, Append(entryAt, "path"), "expected a path string");
                path = entry["path"].get<std::string>();
            }
            // Without a "path" the string is empty and the target is the instance's root.
            ObjectPlan* target = FindByPath(&root, path);
            if (!target) FailAt(&scope.file, Append(entryAt, "path"), "the template has no object at \"" + path + "\"");
            ReadProperties(*target, scope, entryAt, entry);
            if (entry.contains("component")) {
                OverrideComponent(*target, scope, entryAt, entry);
            } else if (entry.contains("fields") || entry.contains("enabled")) {
                // An object can hold several components, so fields or "enabled" alone would not
                // say which one is meant.
                FailAt(&scope.file, entryAt, "an override of fields names its \"component\"");
            }
        }
    }

    void OverrideComponent(ObjectPlan& target, FileScope& scope, const JsonPath& at, const Json& entry) {
        const JsonPath typeAt = Append(at, "component");
        if (!entry["component"].is_string()) FailAt(&scope.file, typeAt, "expected a component type name");
        const std::string typeName = entry["component"].get<std::string>();
        const ComponentType* type = TypeRegistry::Find(typeName);
        if (!type) FailAt(&scope.file, typeAt, "unknown component " + typeName);
        // The first component of that type is taken; a second one of the same type on the object
        // cannot be reached by an override.
        for (const auto& component : target.components) {
            if (component->TypeName() == typeName) {
                ReadComponentBody(*component, *type, scope, at, entry);
                return;
            }
        }
        FailAt(&scope.file, typeAt, "the object " + target.name + " has no " + typeName);
    }

    // Finds the target of every reference read from this file.
    void Bind(FileScope& scope) {
        for (PendingRef& ref : scope.reader.TakeRefs()) {
            // Looked up in the same dumped form that AddId stored. The ids inside a template
            // belong to its own scope and are not found here; its objects are reached through the
            // instance's id and a path.
            const auto it = scope.ids.find(ref.id.dump());
            if (it == scope.ids.end()) throw LoadError(RefWhere(ref, &scope.file) + ": no object with id " + ref.id.dump() + " in this file");
            ObjectPlan* target = FindByPath(it->second, ref.path);
            if (!target) {
                throw LoadError(RefWhere(ref, &scope.file) + ": object " + ref.id.dump() + " has nothing at \"" + ref.path + "\"");
            }
            Component* component = nullptr;
            // A reference with `pick` wants a component, and `pick` gives its index on the target
            // or a negative number when there is none. Without it the reference is to the object
            // itself and `component` stays null.
            if (ref.pick) {
                const int index = ref.pick(target->components);
                if (index < 0) throw LoadError(RefWhere(ref, &scope.file) + ": " + target->name + " has no " + ref.wanted);
                component = target->components[index].get();
            }
            // The reference is moved out last, because the messages above still read it.
            plan.refs.push_back(BoundRef{std::move(ref), target, component});
        }
    }

    int depth;
    // Carried over into nested readers, so the limit covers the whole tree and not each file by
    // itself.
    int objectDepth;
    Plan plan;
};

void BuildObject(World& world, ObjectPlan& plan, SceneObject* parent, std::vector<SceneObject*>* roots) {
    SceneObject* object = world.CreateObject(plan.name, parent);
    object->SetTag(plan.tag);
    object->layer = plan.layer;
    object->transform.SetLocalPosition(plan.position);
    object->transform.SetLocalRotation(plan.rotation);
    object->transform.SetLocalScale(plan.scale);
    // Switched off before its components arrive, so none of them wakes.
    object->SetActive(plan.active);
    // Lets BuildPlan get from a reference's target in the plan to the object in the world.
    plan.built = object;
    if (roots) roots->push_back(object);
    // The components are handed over, not copied, so a plan can be built once. References bound to
    // a component keep their pointer to it and need it to live on in the object.
    for (auto& component : plan.components) object->Attach(std::move(component));
    plan.components.clear();
    // The parent exists before its children, which are created under it. They pass no list, so
    // `roots` receives the top objects alone.
    for (auto& child : plan.children) BuildObject(world, *child, object, nullptr);
}

}  // namespace

Plan ReadScenePlan(const JsonFile& file) { return PlanReader(0, 0).ReadScene(file); }

Plan ReadTemplatePlan(const JsonFile& file) { return PlanReader(0, 0).ReadTemplate(file); }

std::vector<SceneObject*> BuildPlan(World& world, Plan& plan, SceneObject* parent) {
    std::vector<SceneObject*> roots;
    for (auto& root : plan.roots) BuildObject(world, *root, parent, &roots);
    // A second pass, because a reference may point at an object that is built later than the one
    // holding it.
    for (BoundRef& bound : plan.refs) bound.ref.assign(*bound.target->built, bound.component);
    return roots;
}

std::shared_ptr<const JsonFile> FindTemplateFile(const std::string& name, std::string& error) {
    // The name becomes part of a file path, so it is checked before the path is put together.
    // "Bridge" leads to templates/Bridge.json below the asset directory.
    if (!CheckResourceName(name, error)) return nullptr;
    return ReadCachedJson(AssetDir() + "/templates/" + name + ".json", error);
}

}  // namespace engine
