#pragma once
// Registers a type's fields and methods so that scene data can set them and
// events, delayed calls and timed sequences can call them by name. In the
// type's .cpp file:
//
//   ENGINE_REGISTER_COMPONENT(Bridge) {
//       type.Field("bridgeIndex", &Bridge::bridgeIndex)
//           .Field("bridgeColor", &Bridge::bridgeColor)
//           .Method("BridgeChangeColor", &Bridge::BridgeChangeColor);
//   }
//
// ENGINE_REGISTER_RECORD registers a plain struct held by value in fields,
// ENGINE_REGISTER_ASSET a data asset type (derived from Asset), and
// ENGINE_REGISTER_ENUM the names scene data may use for an enum's values.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Records.h"
#include "engine/scene/TemplateRef.h"

namespace engine {

namespace reflect {

// The value of a by-name call's argument as the method's parameter type.
template <class A>
std::decay_t<A> ArgAs(const MethodArg& arg) {
    using D = std::decay_t<A>;
    if (const D* v = std::get_if<D>(&arg)) return *v;
    if constexpr (std::is_same_v<D, float>) {
        if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    }
    return D{};
}

// Components arrive as the address of their Component base, everything else
// as the address of the object itself.
template <class T>
T* SelfAs(void* self) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(static_cast<Component*>(self));
    } else {
        return static_cast<T*>(self);
    }
}

template <class T, class V, class C>
FieldBinding MakeField(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field belongs to another type");
    FieldBinding field;
    field.name = std::move(name);
    field.read = [member](void* self, const nlohmann::json& data, FieldReader& reader) {
        FieldCodec<V>::Read(SelfAs<T>(self)->*member, data, reader);
    };
    field.write = [member](const void* self, nlohmann::json& out, FieldWriter& writer) {
        out = FieldCodec<V>::Write(SelfAs<T>(const_cast<void*>(self))->*member, writer);
    };
    return field;
}

}  // namespace reflect

// Collects the fields (and, for components, the methods) of T.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::vector<FieldBinding>& fields, std::map<std::string, MethodBinding, std::less<>>* methods)
        : fields(fields), methods(methods) {}

    template <class V, class C>
    TypeBuilder& Field(std::string name, V C::*member) {
        fields.push_back(reflect::MakeField<T>(std::move(name), member));
        return *this;
    }

    // A method scenes and events may call: void or a timed sequence, with no
    // argument or one bool, int, float, string or ObjectRef.
    template <class R, class C, class... A>
    TypeBuilder& Method(std::string name, R (C::*method)(A...)) {
        static_assert(std::is_base_of_v<C, T>, "the method belongs to another type");
        static_assert(sizeof...(A) <= 1, "bindable methods take at most one argument");
        static_assert(std::is_same_v<R, void> || std::is_same_v<R, Routine>, "bindable methods return void or Routine");
        MethodBinding binding;
        if constexpr (sizeof...(A) == 1) binding.arg = ArgKindOf<A...>();
        if constexpr (std::is_same_v<R, void>) {
            binding.call = [method](Component& self, const MethodArg& arg) {
                (static_cast<T&>(self).*method)(reflect::ArgAs<A>(arg)...);
            };
        } else {
            binding.routine = [method](Component& self, const MethodArg& arg) {
                return (static_cast<T&>(self).*method)(reflect::ArgAs<A>(arg)...);
            };
        }
        (*methods)[std::move(name)] = std::move(binding);
        return *this;
    }

private:
    std::vector<FieldBinding>& fields;
    std::map<std::string, MethodBinding, std::less<>>* methods;
};

template <class T>
bool RegisterComponent(const char* name, void (*describe)(TypeBuilder<T>&)) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    TypeBuilder<T> builder(type.fields, &type.methods);
    describe(builder);
    TypeRegistry::Add(std::move(type));
    return true;
}

template <class T>
bool RegisterRecord(const char* name, void (*describe)(TypeBuilder<T>&), bool isAsset) {
    RecordType type;
    type.name = name;
    type.type = typeid(T);
    if constexpr (std::is_base_of_v<Asset, T>) {
        if (isAsset) type.createAsset = [] { return std::shared_ptr<Asset>(std::make_shared<T>()); };
    }
    TypeBuilder<T> builder(type.fields, nullptr);
    describe(builder);
    RecordRegistry::Add(std::move(type));
    return true;
}

template <class E>
bool RegisterEnum(const char* name, std::vector<std::pair<std::string, E>> values) {
    EnumNames names;
    names.typeName = name;
    for (auto& [n, v] : values) names.values.emplace_back(std::move(n), static_cast<int64_t>(v));
    AddEnumNames(typeid(E), std::move(names));
    return true;
}

}  // namespace engine

#define ENGINE_REGISTER_IMPL(Type, registerCall)                                                    \
    static void EngineDescribe_##Type(::engine::TypeBuilder<Type>& type);                           \
    [[maybe_unused]] static const bool engineRegistered_##Type = registerCall;                      \
    static void EngineDescribe_##Type([[maybe_unused]] ::engine::TypeBuilder<Type>& type)

#define ENGINE_REGISTER_COMPONENT(Type) \
    ENGINE_REGISTER_IMPL(Type, ::engine::RegisterComponent<Type>(#Type, &EngineDescribe_##Type))
#define ENGINE_REGISTER_RECORD(Type) \
    ENGINE_REGISTER_IMPL(Type, ::engine::RegisterRecord<Type>(#Type, &EngineDescribe_##Type, false))
#define ENGINE_REGISTER_ASSET(Type) \
    ENGINE_REGISTER_IMPL(Type, ::engine::RegisterRecord<Type>(#Type, &EngineDescribe_##Type, true))
// ENGINE_REGISTER_ENUM(HapticKind, {{"Light", HapticKind::Light}, {"Heavy", HapticKind::Heavy}});
#define ENGINE_REGISTER_ENUM(Type, ...)                                              \
    [[maybe_unused]] static const bool engineEnumRegistered_##Type =                 \
        ::engine::RegisterEnum<Type>(#Type, std::vector<std::pair<std::string, Type>> __VA_ARGS__)
