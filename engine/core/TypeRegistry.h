#pragma once
// The registry of component types: how to create each one, its fields that
// scenes may set, and its methods that scenes, delayed calls and events may
// call by name. Game and engine components register themselves from their
// own .cpp files (see engine/scene/Reflect.h for the builder).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/sched/Routine.h"

namespace engine {

class Component;
class FieldReader;
class FieldWriter;

// The one argument an event or a by-name call may pass.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, ObjectRef>;

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodBinding {
    ArgKind arg = ArgKind::None;
    // Plain methods.
    std::function<void(Component&, const MethodArg&)> call;
    // Methods that return a timed sequence (started on the component when called by name).
    std::function<Routine(Component&, const MethodArg&)> routine;
};

// One field of a registered type. `self` is the address of the object: of its
// Component base for components, of the record or data asset itself otherwise.
struct FieldBinding {
    std::string name;
    // Sets the field from scene data; throws std::runtime_error with a reason on bad data.
    std::function<void(void* self, const nlohmann::json&, FieldReader&)> read;
    // Writes the field as scene data (used to copy objects).
    std::function<void(const void* self, nlohmann::json&, FieldWriter&)> write;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldBinding> fields;
    std::map<std::string, MethodBinding, std::less<>> methods;

    const FieldBinding* FindField(std::string_view field) const;
    const MethodBinding* FindMethod(std::string_view method) const;
};

class TypeRegistry {
public:
    // Adds or replaces a type; returns the stored entry.
    static ComponentType& Add(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    static const ComponentType* Of(const Component& component);
    static std::vector<const ComponentType*> All();
};

// Calls a registered method by name on a component, starting it as a timed
// sequence when it returns one. False (and one log line) if there is no such method.
bool CallMethod(Component& component, std::string_view method, const MethodArg& arg = {});

}  // namespace engine
