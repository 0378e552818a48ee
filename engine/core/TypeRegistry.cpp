/*
 * Stores component types and finds them by name or by C++ type, then uses that to call methods by
 * name. Add fills both tables with the same entry; CallMethod looks up the component's type, then
 * its binding, and either runs the method or starts its routine on the component.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// byName owns the entries and byType only points at them. Entries live on the heap, so their
// addresses hold while the tables grow.
struct Tables {
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
};

Tables& GetTables() {
    // Built on first use, so that registration from static initialisers in other .cpp files works
    // whatever order they run in.
    static Tables tables;
    return tables;
}

}  // namespace

const FieldBinding* ComponentType::FindField(std::string_view field) const {
    for (const FieldBinding& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const MethodBinding* ComponentType::FindMethod(std::string_view method) const {
    const auto it = methods.find(method);
    return it == methods.end() ? nullptr : &it->second;
}

ComponentType& TypeRegistry::Add(ComponentType type) {
    Tables& tables = GetTables();
    auto stored = std::make_unique<ComponentType>(std::move(type));
    ComponentType* raw = stored.get();
    // Repointed before the next line frees any entry of the same name, so registering a type again
    // under its name leaves byType on the new one.
    tables.byType[raw->type] = raw;
    tables.byName[raw->name] = std::move(stored);
    return *raw;
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    const Tables& tables = GetTables();
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto it = tables.byName.find(name);
    return it == tables.byName.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::Find(std::type_index type) {
    const Tables& tables = GetTables();
    const auto it = tables.byType.find(type);
    return it == tables.byType.end() ? nullptr : it->second;
}

// typeid on a reference to a polymorphic object gives its most derived class, not Component.
const ComponentType* TypeRegistry::Of(const Component& component) { return Find(std::type_index(typeid(component))); }

std::vector<const ComponentType*> TypeRegistry::All() {
    std::vector<const ComponentType*> all;
    // The map's order makes this list sorted by name.
    for (const auto& [name, type] : GetTables().byName) all.push_back(type.get());
    return all;
}

bool CallMethod(Component& component, std::string_view method, const MethodArg& arg) {
    const ComponentType* type = TypeRegistry::Of(component);
    const MethodBinding* binding = type ? type->FindMethod(method) : nullptr;
    if (!binding) {
        Log("no method " + std::string(method) + " on " + (type ? type->name : std::string("an unregistered component")));
        return false;
    }
    // A binding with a routine uses it and ignores `call`; one without a routine must have `call`
    // set, as an empty std::function throws.
    if (binding->routine) {
        component.StartRoutine(binding->routine(component, arg), std::string(method));
    } else {
        binding->call(component, arg);
    }
    return true;
}

}  // namespace engine
