#pragma once
// What a field codec reads and writes through. The reader knows where in
// which file the value sits, so errors name file, line, column and field.
// References to scene objects cannot be set while reading (their objects may
// not exist yet): the reader queues them, and whoever builds the objects binds
// them once every object is there.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonFile.h"

namespace engine {

class Asset;
class Component;
class SceneObject;

// A reference read from data, waiting for its object.
struct PendingRef {
    // The id token of the target object, and a path below it ("" = itself).
    nlohmann::json id;
    std::string path;
    // Which of the target's components is meant; empty = the object itself.
    // Returns the index into the components, or -1 when it has none that fits.
    std::function<int(const std::vector<std::unique_ptr<Component>>&)> pick;
    // "a Bridge", for messages.
    std::string wanted;
    // Stores the target (component is nullptr when the object itself is meant).
    std::function<void(SceneObject&, Component*)> assign;
    // Where the reference was read (path in its file, "Holder.field"), for
    // messages; turned into text by RefWhere only when one is written, since
    // finding a line in a large file for every reference slows loading.
    JsonPath at;
    std::string label;
    // Numbers every queued reference in the order it was read, across all
    // readers, so a copy of a cached plan can pair its references with the
    // plan's (TemplatePlans.h).
    uint64_t serial = 0;
};

// "file:line:column: Holder.field" of `ref`, read from `file` (nullptr for none).
std::string RefWhere(const PendingRef& ref, const JsonFile* file);

class FieldReader {
public:
    FieldReader() = default;
    virtual ~FieldReader() = default;
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // Where the next values come from: the file (nullptr for none), the path of
    // the object holding the fields, and what holds them ("Bridge").
    void SetPlace(const JsonFile* file, JsonPath base, std::string label);

    // Queues a reference; `token` is {"ref": id, "path": "a/b"} (null = none).
    void AddRef(const nlohmann::json& token, PendingRef ref);
    std::vector<PendingRef> TakeRefs() { return std::move(refs); }
    // How many references this reader holds, and the serials of those from `first` on.
    size_t QueuedRefs() const { return refs.size(); }
    std::vector<uint64_t> SerialsFrom(size_t first) const;

    // The data asset `token` names. The default takes a resource name.
    virtual std::shared_ptr<Asset> FindAsset(const nlohmann::json& token);

    // Throws the load error for the value being read: "file:line:column: Bridge.records[2].word: reason".
    [[noreturn]] void Fail(const std::string& reason) const;
    // The same about member `key` of the value being read (an unknown field).
    [[noreturn]] void FailMember(const std::string& key, const std::string& reason);
    // "file:line:column: Bridge.records[2]" of the value being read.
    std::string Where() const;
    // "Bridge.records[2].word".
    std::string Label() const;

    // Marks reading one member or element for the length of its scope.
    class Step {
    public:
        Step(FieldReader& reader, JsonStep step) : reader(reader) { reader.path.push_back(std::move(step)); }
        ~Step() { reader.path.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        FieldReader& reader;
    };
    Step Enter(std::string key) { return Step(*this, JsonStep{std::move(key), -1}); }
    Step Enter(int index) { return Step(*this, JsonStep{{}, index}); }

private:
    const JsonFile* file = nullptr;
    JsonPath path;
    size_t baseSize = 0;
    std::string label;
    std::vector<PendingRef> refs;
    static inline uint64_t refSerials = 0;
};

class FieldWriter {
public:
    // Data assets by resource name (for files) instead of by slot (for copies,
    // which must keep even the assets made in code).
    explicit FieldWriter(bool assetsByName = false) : assetsByName(assetsByName) {}

    // {"ref": n} where n is the object's index in Objects(); null for none.
    nlohmann::json ObjectToken(const SceneObject* object);
    // The resource name of `asset`, or its index in Assets(); null for none.
    nlohmann::json AssetToken(const std::shared_ptr<Asset>& asset);

    const std::vector<const SceneObject*>& Objects() const { return objects; }
    const std::vector<std::shared_ptr<Asset>>& Assets() const { return assets; }

private:
    bool assetsByName;
    std::vector<const SceneObject*> objects;
    std::map<const SceneObject*, int64_t> objectIds;
    std::vector<std::shared_ptr<Asset>> assets;
};

}  // namespace engine
