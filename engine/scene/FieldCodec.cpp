/*
 * Converts field values between JSON and C++ objects for the codec templates, which pick a helper
 * by field type. Reading walks a table of field bindings, and a nested struct or event descends
 * through the same FieldReader, whose Enter steps record the position for error messages. Fail
 * throws, so the code after a check can rely on the JSON type just tested. References to objects
 * are queued as callbacks that hold the address of their destination, so a value that was read
 * must stay at that address until the references are bound. The writers produce the shapes the
 * readers accept.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Records.h"

namespace engine {

namespace {

// Phrases carry their own article because they are placed straight into messages such as "the
// method takes a float but the event passes an int". The "?" covers a value without a case.
const char* KindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

// The argument kind a listener's method takes, or fails naming what is wrong.
ArgKind MethodKind(const std::string& component, const std::string& method, FieldReader& reader) {
    // SceneObject is answered before the registry lookup: its one bindable method is SetActive,
    // which takes a bool.
    if (component == "SceneObject") {
        if (method != "SetActive") reader.Fail("SceneObject has no bindable method " + method + " (SetActive)");
        return ArgKind::Bool;
    }
    const ComponentType* type = TypeRegistry::Find(component);
    if (!type) reader.Fail("unknown component " + component);
    const MethodBinding* binding = type->FindMethod(method);
    if (!binding) reader.Fail(component + " has no bindable method " + method);
    return binding->arg;
}

// Builds the fixed argument with the exact alternative that the method's kind asks for, so the
// casts to int and float matter: a raw int64_t or double would not name the intended alternative.
// An object argument cannot be resolved yet and is filled in later through `listener`.
MethodArg ReadArg(ArgKind kind, const nlohmann::json& data, FieldReader& reader, EventListener& listener) {
    switch (kind) {
        case ArgKind::None: return {};
        case ArgKind::Bool: {
            bool b = false;
            ReadBool(b, data, reader);
            return b;
        }
        case ArgKind::Int: return static_cast<int>(ReadInteger(data, reader));
        case ArgKind::Float: return static_cast<float>(ReadNumber(data, reader));
        case ArgKind::String: {
            std::string s;
            ReadString(s, data, reader);
            return s;
        }
        case ArgKind::Object: {
            PendingRef ref;
            // With no pick set, the binder hands over the object itself. The callback runs after
            // the caller has stored the empty ObjectRef returned below, so it overwrites that
            // placeholder; a null token queues nothing and the argument stays an empty reference.
            ref.assign = [&listener](SceneObject& target, Component*) { listener.arg = ObjectRef(&target); };
            reader.AddRef(data, std::move(ref));
            return ObjectRef();
        }
    }
    return {};
}

// Tests the alternatives one by one; an argument holding no value falls through to null. An object
// becomes a token numbered by the writer.
nlohmann::json WriteArg(const MethodArg& arg, FieldWriter& writer) {
    if (const bool* b = std::get_if<bool>(&arg)) return *b;
    if (const int* i = std::get_if<int>(&arg)) return *i;
    if (const float* f = std::get_if<float>(&arg)) return *f;
    if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
    if (const ObjectRef* o = std::get_if<ObjectRef>(&arg)) return writer.ObjectToken(o->Get());
    return nullptr;
}

// Reads one listener in dependency order: the component name is needed to look up the method, and
// the method's argument kind is needed to judge "dynamic" and "arg". A dynamic listener must match
// the event's kind exactly, so an int event cannot drive a float method. A fixed listener must
// give an arg exactly when its method takes one.
void ReadListener(EventListener& listener, ArgKind dynamicKind, const nlohmann::json& data, FieldReader& reader) {
    if (!data.is_object()) reader.Fail("expected a listener object, got " + DescribeJson(data));
    for (const auto& [key, value] : data.items()) {
        if (key != "target" && key != "component" && key != "method" && key != "arg" && key != "dynamic") {
            reader.FailMember(key, "unknown member of a listener (target, component, method, arg, dynamic)");
        }
    }
    // Checked up front because operator[] on a const JSON object requires the key to exist.
    for (const char* key : {"target", "component", "method"}) {
        if (!data.contains(key)) reader.Fail(std::string("a listener needs \"") + key + "\"");
    }
    {
        auto step = reader.Enter("component");
        ReadString(listener.component, data["component"], reader);
    }
    ArgKind kind = ArgKind::None;
    {
        auto step = reader.Enter("method");
        ReadString(listener.method, data["method"], reader);
        kind = MethodKind(listener.component, listener.method, reader);
    }
    {
        auto step = reader.Enter("target");
        PendingRef ref;
        // Copied by value for the pick callback, which runs when references are bound, after this
        // function has returned.
        const std::string component = listener.component;
        ref.wanted = component;
        if (component != "SceneObject") {
            // Picks the first component whose type name matches. For SceneObject pick stays empty,
            // which means the object itself and skips the component search.
            ref.pick = [component](const std::vector<std::unique_ptr<Component>>& components) {
                for (size_t i = 0; i < components.size(); ++i) {
                    if (components[i]->TypeName() == component) return static_cast<int>(i);
                }
                return -1;
            };
        }
        // Stores the object, not the component: the listener keeps the component's name beside it.
        ref.assign = [&listener](SceneObject& target, Component*) { listener.target = &target; };
        reader.AddRef(data["target"], std::move(ref));
    }
    if (data.contains("dynamic")) {
        auto step = reader.Enter("dynamic");
        ReadBool(listener.dynamic, data["dynamic"], reader);
        if (listener.dynamic && kind != dynamicKind) {
            reader.Fail(std::string("the method takes ") + KindName(kind) + " but the event passes " + KindName(dynamicKind));
        }
    }
    if (data.contains("arg")) {
        auto step = reader.Enter("arg");
        if (listener.dynamic) reader.Fail("a dynamic listener takes the event's value, not a fixed arg");
        if (kind == ArgKind::None) reader.Fail(listener.component + "." + listener.method + " takes no argument");
        listener.arg = ReadArg(kind, data["arg"], reader, listener);
    } else if (!listener.dynamic && kind != ArgKind::None) {
        reader.Fail(listener.component + "." + listener.method + " needs an \"arg\" (" + KindName(kind) + ")");
    }
}

}  // namespace

void ReadBool(bool& value, const nlohmann::json& data, FieldReader& reader) {
    if (!data.is_boolean()) reader.Fail("expected true or false, got " + DescribeJson(data));
    value = data.get<bool>();
}

// Accepts a float that holds a whole number, so 3.0 reads as 3 while 2.5 fails. The 9e15 limit
// lies just below 2^53 (about 9.007e15), where a double still represents each integer exactly, and
// it also keeps infinity away from the cast. NaN fails the floor comparison.
int64_t ReadInteger(const nlohmann::json& data, FieldReader& reader) {
    if (data.is_number_integer()) return data.get<int64_t>();
    if (data.is_number_float()) {
        const double d = data.get<double>();
        if (std::floor(d) == d && std::fabs(d) < 9e15) return static_cast<int64_t>(d);
    }
    reader.Fail("expected an integer, got " + DescribeJson(data));
}

double ReadNumber(const nlohmann::json& data, FieldReader& reader) {
    if (!data.is_number()) reader.Fail("expected a number, got " + DescribeJson(data));
    return data.get<double>();
}

void ReadString(std::string& value, const nlohmann::json& data, FieldReader& reader) {
    if (!data.is_string()) reader.Fail("expected a string, got " + DescribeJson(data));
    value = data.get<std::string>();
}

// Fills `out` from the front and leaves a missing optional last element untouched, so the caller
// must preset it. With count 4 and optionalLast, [1, 0.5, 0] sets out[0] to out[2] and out[3]
// keeps its value, which is how a colour gets its default alpha.
void ReadNumbers(float* out, int count, const nlohmann::json& data, FieldReader& reader, bool optionalLast) {
    // -1 stands for "not an array", so one comparison rejects both a wrong type and a wrong
    // length.
    const int given = data.is_array() ? static_cast<int>(data.size()) : -1;
    if (given != count && !(optionalLast && given == count - 1)) {
        const std::string sizes = optionalLast ? std::to_string(count - 1) + " or " + std::to_string(count)
                                               : std::to_string(count);
        reader.Fail("expected an array of " + sizes + " numbers, got " + DescribeJson(data));
    }
    for (int i = 0; i < given; ++i) {
        auto step = reader.Enter(i);
        out[i] = static_cast<float>(ReadNumber(data[i], reader));
    }
}

// The array length selects the format: three numbers are Euler degrees, four a quaternion. The
// quaternion need not have unit length, since it is normalized here: [0, 0, 0, 2] becomes the
// identity rotation.
Quat ReadRotation(const nlohmann::json& data, FieldReader& reader) {
    if (data.is_array() && data.size() == 3) {
        Vec3 euler;
        ReadNumbers(&euler[0], 3, data, reader);
        return QuatFromEuler(euler);
    }
    float q[4];
    if (!data.is_array() || data.size() != 4) {
        reader.Fail("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], got " + DescribeJson(data));
    }
    ReadNumbers(q, 4, data, reader);
    // The constructor takes w first while the data stores it last, so q[3] leads.
    const Quat rotation(q[3], q[0], q[1], q[2]);
    // Normalizing divides by the length, so a length near zero has to be rejected first.
    if (glm::length(rotation) < 1e-6f) reader.Fail("a rotation quaternion cannot be zero");
    return glm::normalize(rotation);
}

// Takes a registered name or a plain integer. An integer is returned without being looked up among
// the names, which lets values that WriteEnum wrote as numbers read back. A string for an enum
// without registered names fails as "expected an integer".
int64_t ReadEnum(std::type_index type, const nlohmann::json& data, FieldReader& reader) {
    const EnumNames* names = FindEnumNames(type);
    if (data.is_string() && names) {
        if (const int64_t* v = names->Value(data.get<std::string>())) return *v;
        reader.Fail("unknown " + names->typeName + " value " + DescribeJson(data) + " (" + names->List() + ")");
    }
    if (!data.is_number_integer()) {
        reader.Fail(names ? "expected one of " + names->List() + ", got " + DescribeJson(data)
                          : "expected an integer, got " + DescribeJson(data));
    }
    return data.get<int64_t>();
}

// Prefers the name and falls back to the number when the enum has no registered names or none for
// this value.
nlohmann::json WriteEnum(std::type_index type, int64_t value) {
    const EnumNames* names = FindEnumNames(type);
    const std::string* name = names ? names->Name(value) : nullptr;
    if (name) return *name;
    return value;
}

// Driven by the data, not by the table: a field absent from `data` keeps the value it already has,
// so defaults set at construction survive. The JSON library iterates object members in key order,
// so references are queued in that order and not in the order of registration. A failure partway
// leaves the earlier fields already written.
void ReadFieldsOf(void* self, const std::vector<FieldBinding>& fields, const nlohmann::json& data, FieldReader& reader) {
    if (!data.is_object()) reader.Fail("expected an object of fields, got " + DescribeJson(data));
    for (const auto& [key, value] : data.items()) {
        const FieldBinding* field = nullptr;
        for (const FieldBinding& f : fields) {
            if (f.name == key) field = &f;
        }
        if (!field) reader.FailMember(key, "unknown field " + key);
        auto step = reader.Enter(key);
        field->read(self, value, reader);
    }
}

nlohmann::json WriteFieldsOf(const void* self, const std::vector<FieldBinding>& fields, FieldWriter& writer) {
    nlohmann::json out = nlohmann::json::object();
    // operator[] creates the member as null, and the binding receives that slot to fill.
    for (const FieldBinding& f : fields) f.write(self, out[f.name], writer);
    return out;
}

// `cppName` serves the error message alone; the lookup goes by `type`.
void ReadRecord(void* self, std::type_index type, const char* cppName, const nlohmann::json& data, FieldReader& reader) {
    const RecordType* record = RecordRegistry::Find(type);
    if (!record) reader.Fail(std::string("the struct type ") + cppName + " is not registered");
    ReadFieldsOf(self, record->fields, data, reader);
}

// An unregistered type gives an empty object here, without an error; ReadRecord is the side that
// reports it.
nlohmann::json WriteRecord(const void* self, std::type_index type, FieldWriter& writer) {
    const RecordType* record = RecordRegistry::Find(type);
    return record ? WriteFieldsOf(self, record->fields, writer) : nlohmann::json::object();
}

// Replaces the event's scene listeners with those in the data; an empty array clears them.
void ReadEvent(EventBase& event, ArgKind dynamicKind, const nlohmann::json& data, FieldReader& reader) {
    if (!data.is_array()) reader.Fail("expected an array of listeners, got " + DescribeJson(data));
    std::vector<EventListener>& listeners = event.EditSceneListeners();
    // Sized first so that references queued into listeners stay valid.
    listeners.clear();
    // Growing the vector inside the loop could move listeners whose addresses queued callbacks
    // already hold.
    listeners.resize(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        auto step = reader.Enter(static_cast<int>(i));
        ReadListener(listeners[i], dynamicKind, data[i], reader);
    }
}

// Writes the scene listeners in order. An empty target becomes null, which reads back as a
// listener without a target.
nlohmann::json WriteEvent(const EventBase& event, FieldWriter& writer) {
    nlohmann::json out = nlohmann::json::array();
    for (const EventListener& l : event.SceneListeners()) {
        // A braced list of pairs that start with a string becomes a JSON object, not an array.
        nlohmann::json entry = {{"target", writer.ObjectToken(l.target.Get())}, {"component", l.component}, {"method", l.method}};
        if (l.dynamic) {
            entry["dynamic"] = true;
        } else if (!std::holds_alternative<std::monostate>(l.arg)) {
            // Written for fixed listeners with a value, since ReadListener rejects an arg on a
            // dynamic listener or on a method that takes none.
            entry["arg"] = WriteArg(l.arg, writer);
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// Null means no asset. Other tokens go to the reader's virtual FindAsset, so the same field can
// hold a resource name in a file or a slot number in a copy.
std::shared_ptr<Asset> ReadAsset(const nlohmann::json& data, FieldReader& reader) {
    if (data.is_null()) return nullptr;
    return reader.FindAsset(data);
}

}  // namespace engine
