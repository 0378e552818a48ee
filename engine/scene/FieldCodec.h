#pragma once
// How each kind of field value is read from and written to scene data.
// FieldCodec<V>::Read throws a LoadError (through the reader) on bad data;
// Write produces what Read accepts. Plain structs go through the record
// registry, so a struct field needs its type registered (Reflect.h).
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Asset.h"
#include "engine/scene/FieldIO.h"

namespace engine {

// --- Helpers the codecs share (FieldCodec.cpp) ---

void ReadBool(bool& value, const nlohmann::json& data, FieldReader& reader);
int64_t ReadInteger(const nlohmann::json& data, FieldReader& reader);
double ReadNumber(const nlohmann::json& data, FieldReader& reader);
void ReadString(std::string& value, const nlohmann::json& data, FieldReader& reader);
// An array of exactly `count` numbers (or, with `optionalLast`, one fewer).
void ReadNumbers(float* out, int count, const nlohmann::json& data, FieldReader& reader, bool optionalLast = false);
// Quaternions are written as [x, y, z, w]; scene files may give Euler degrees [x, y, z].
Quat ReadRotation(const nlohmann::json& data, FieldReader& reader);
int64_t ReadEnum(std::type_index type, const nlohmann::json& data, FieldReader& reader);
nlohmann::json WriteEnum(std::type_index type, int64_t value);
// The members of `data` into the fields of `self`; an unknown member is an error naming it.
void ReadFieldsOf(void* self, const std::vector<FieldBinding>& fields, const nlohmann::json& data, FieldReader& reader);
nlohmann::json WriteFieldsOf(const void* self, const std::vector<FieldBinding>& fields, FieldWriter& writer);
// A registered plain struct, member by member.
void ReadRecord(void* self, std::type_index type, const char* cppName, const nlohmann::json& data, FieldReader& reader);
nlohmann::json WriteRecord(const void* self, std::type_index type, FieldWriter& writer);
// Event listeners; `dynamicKind` is the kind an EventT passes (None for Event).
void ReadEvent(EventBase& event, ArgKind dynamicKind, const nlohmann::json& data, FieldReader& reader);
nlohmann::json WriteEvent(const EventBase& event, FieldWriter& writer);
std::shared_ptr<Asset> ReadAsset(const nlohmann::json& data, FieldReader& reader);

// --- Codecs ---

// Plain structs (and anything else not listed below).
template <class V, class Enable = void>
struct FieldCodec {
    static void Read(V& value, const nlohmann::json& data, FieldReader& reader) {
        ReadRecord(&value, typeid(V), typeid(V).name(), data, reader);
    }
    static nlohmann::json Write(const V& value, FieldWriter& writer) { return WriteRecord(&value, typeid(V), writer); }
};

template <>
struct FieldCodec<bool> {
    static void Read(bool& value, const nlohmann::json& data, FieldReader& reader) { ReadBool(value, data, reader); }
    static nlohmann::json Write(bool value, FieldWriter&) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& value, const nlohmann::json& data, FieldReader& reader) {
        value = static_cast<V>(ReadInteger(data, reader));
    }
    static nlohmann::json Write(V value, FieldWriter&) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Read(V& value, const nlohmann::json& data, FieldReader& reader) {
        value = static_cast<V>(ReadNumber(data, reader));
    }
    static nlohmann::json Write(V value, FieldWriter&) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(V& value, const nlohmann::json& data, FieldReader& reader) {
        value = static_cast<V>(ReadEnum(typeid(V), data, reader));
    }
    static nlohmann::json Write(V value, FieldWriter&) { return WriteEnum(typeid(V), static_cast<int64_t>(value)); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(std::string& value, const nlohmann::json& data, FieldReader& reader) { ReadString(value, data, reader); }
    static nlohmann::json Write(const std::string& value, FieldWriter&) { return value; }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(V& value, const nlohmann::json& data, FieldReader& reader) { ReadNumbers(&value[0], N, data, reader); }
    static nlohmann::json Write(const V& value, FieldWriter&) {
        nlohmann::json out = nlohmann::json::array();
        for (glm::length_t i = 0; i < N; ++i) out.push_back(value[i]);
        return out;
    }
};

template <>
struct FieldCodec<Quat> {
    static void Read(Quat& value, const nlohmann::json& data, FieldReader& reader) { value = ReadRotation(data, reader); }
    static nlohmann::json Write(const Quat& q, FieldWriter&) { return {q.x, q.y, q.z, q.w}; }
};

// [r, g, b] or [r, g, b, a], each 0 to 1; alpha defaults to 1.
template <>
struct FieldCodec<Color> {
    static void Read(Color& value, const nlohmann::json& data, FieldReader& reader) {
        float c[4] = {0, 0, 0, 1};
        ReadNumbers(c, 4, data, reader, true);
        value = Color{c[0], c[1], c[2], c[3]};
    }
    static nlohmann::json Write(const Color& c, FieldWriter&) { return {c.r, c.g, c.b, c.a}; }
};

// [[time, value], ...] (a key-framed curve).
template <>
struct FieldCodec<Curve> {
    static void Read(Curve& value, const nlohmann::json& data, FieldReader& reader) {
        if (!data.is_array()) reader.Fail("expected a list of [time, value] keys, got " + DescribeJson(data));
        std::vector<CurveKey> keys(data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            auto step = reader.Enter(static_cast<int>(i));
            float pair[2];
            ReadNumbers(pair, 2, data[i], reader);
            keys[i] = CurveKey{pair[0], pair[1]};
        }
        value.SetKeys(std::move(keys));
    }
    static nlohmann::json Write(const Curve& value, FieldWriter&) {
        nlohmann::json out = nlohmann::json::array();
        for (const CurveKey& k : value.Keys()) out.push_back({k.time, k.value});
        return out;
    }
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static void Read(std::vector<E>& value, const nlohmann::json& data, FieldReader& reader) {
        if (!data.is_array()) reader.Fail("expected an array, got " + DescribeJson(data));
        // Sized first so that references queued into elements stay valid.
        value.clear();
        value.resize(data.size());
        for (size_t i = 0; i < data.size(); ++i) {
            auto step = reader.Enter(static_cast<int>(i));
            FieldCodec<E>::Read(value[i], data[i], reader);
        }
    }
    static nlohmann::json Write(const std::vector<E>& value, FieldWriter& writer) {
        nlohmann::json out = nlohmann::json::array();
        for (const E& e : value) out.push_back(FieldCodec<E>::Write(e, writer));
        return out;
    }
};

// {"ref": id, "path": "Child/Grandchild"} or null.
template <>
struct FieldCodec<ObjectRef> {
    static void Read(ObjectRef& value, const nlohmann::json& data, FieldReader& reader) {
        value.Reset();
        PendingRef ref;
        ref.wanted = "an object";
        ref.assign = [&value](SceneObject& target, Component*) { value = &target; };
        reader.AddRef(data, std::move(ref));
    }
    static nlohmann::json Write(const ObjectRef& value, FieldWriter& writer) { return writer.ObjectToken(value.Get()); }
};

// A component reference names the object; the field's type picks its first
// component of that type.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Read(Ref<C>& value, const nlohmann::json& data, FieldReader& reader) {
        value.Reset();
        PendingRef ref;
        const ComponentType* type = TypeRegistry::Find(std::type_index(typeid(C)));
        ref.wanted = type ? type->name : "component of the field's type";
        ref.pick = [](const std::vector<std::unique_ptr<Component>>& components) {
            for (size_t i = 0; i < components.size(); ++i) {
                if (dynamic_cast<C*>(components[i].get())) return static_cast<int>(i);
            }
            return -1;
        };
        ref.assign = [&value](SceneObject&, Component* c) { value = static_cast<C*>(c); };
        reader.AddRef(data, std::move(ref));
    }
    static nlohmann::json Write(const Ref<C>& value, FieldWriter& writer) {
        const C* c = value.Get();
        return writer.ObjectToken(c ? &c->GameObject() : nullptr);
    }
};

// A shared data asset, by resource name.
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static void Read(std::shared_ptr<A>& value, const nlohmann::json& data, FieldReader& reader) {
        std::shared_ptr<Asset> asset = ReadAsset(data, reader);
        value = std::dynamic_pointer_cast<A>(asset);
        if (asset && !value) reader.Fail("the asset is of another type");
    }
    static nlohmann::json Write(const std::shared_ptr<A>& value, FieldWriter& writer) { return writer.AssetToken(value); }
};

template <>
struct FieldCodec<Event> {
    static void Read(Event& value, const nlohmann::json& data, FieldReader& reader) {
        ReadEvent(value, ArgKind::None, data, reader);
    }
    static nlohmann::json Write(const Event& value, FieldWriter& writer) { return WriteEvent(value, writer); }
};

template <class A>
struct FieldCodec<EventT<A>> {
    static void Read(EventT<A>& value, const nlohmann::json& data, FieldReader& reader) {
        ReadEvent(value, EventT<A>::ARG_KIND, data, reader);
    }
    static nlohmann::json Write(const EventT<A>& value, FieldWriter& writer) { return WriteEvent(value, writer); }
};

}  // namespace engine
