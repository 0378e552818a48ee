/*
 * Turns resource names into text, data assets or objects in the world. Each load by name first
 * passes CheckResourceName, then looks in the resource folder, and reports failure through its
 * error string or the log. Parsed files and finished assets are kept in one cache keyed by path,
 * and only successes go in, so a failed load is tried again at the next call. ClearResourceCache
 * empties it together with the last scene plan.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/TextFile.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ObjectPlan.h"
#include "engine/scene/Records.h"
#include "engine/scene/TemplatePlans.h"

namespace engine {

// Gives the loader the right to name what it loaded.
struct AssetLoading {
    static void Name(Asset& asset, const std::string& name) { asset.resourceName = name; }
};

namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const JsonFile>> files;
    std::map<std::string, std::shared_ptr<Asset>> assets;
};

Cache& GetCache() {
    static Cache cache;
    return cache;
}

std::string ResourceDir() { return AssetDir() + "/resources"; }

bool IsRegularFile(const std::string& path) {
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A data asset's file: {"type": "AudioData", "fields": {...}}.
std::shared_ptr<Asset> ReadAssetFile(const JsonFile& file) {
    FieldReader reader;
    const nlohmann::json& root = file.root;
    if (!root.is_object() || !root.contains("type") || !root["type"].is_string()) {
        FailAt(&file, {}, "a data asset is {\"type\": name, \"fields\": {...}}");
    }
    for (const auto& [key, value] : root.items()) {
        // An unknown member is an error, so a misspelt "fields" is reported rather than read as an
        // asset with default values.
        if (key != "type" && key != "fields") FailAt(&file, {JsonStep{key, -1}}, "unknown member \"" + key + "\" of a data asset");
    }
    const std::string typeName = root["type"].get<std::string>();
    const RecordType* type = RecordRegistry::Find(typeName);
    // A plain record is registered in the same table but has no createAsset, so it is refused here
    // like an unknown name.
    if (!type || !type->createAsset) FailAt(&file, {JsonStep{"type", -1}}, "unknown data asset type " + typeName);
    std::shared_ptr<Asset> asset = type->createAsset();
    if (root.contains("fields")) {
        reader.SetPlace(&file, {JsonStep{"fields", -1}}, typeName);
        ReadFieldsOf(asset.get(), type->fields, root["fields"], reader);
    }
    // References to scene objects are collected while the fields are read, to be bound later. An
    // asset has no scene objects to bind them to, so a single one fails the load.
    const std::vector<PendingRef> refs = reader.TakeRefs();
    if (!refs.empty()) throw LoadError(RefWhere(refs.front(), &file) + ": a data asset cannot reference scene objects");
    return asset;
}

}  // namespace

bool CheckResourceName(const std::string& name, std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = "refused resource name \"" + name + "\": " + why;
        return false;
    };
    if (name.empty()) return refuse("it is empty");
    if (name.front() == '/') return refuse("it is absolute");
    if (name.find('\\') != std::string::npos) return refuse("it holds a backslash");
    if (name.find('\0') != std::string::npos) return refuse("it holds a NUL character");
    size_t start = 0;
    // The <= lets the loop run once more after a trailing slash: for "Audio/" start becomes 6, the
    // size, the last part is empty and the name is refused. "Audio/Click" gives "Audio" and
    // "Click" and passes.
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == ".." || part == ".") return refuse("it steps out of its folder");
        if (part.empty()) return refuse("it has an empty part");
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

bool LoadText(const std::string& name, std::string& text, std::string& error) {
    if (!CheckResourceName(name, error)) return false;
    const std::string base = ResourceDir() + "/" + name;
    for (const std::string& path : {base, base + ".json", base + ".txt"}) {
        if (!IsRegularFile(path)) continue;
        // The first file that exists decides: if reading it fails, the later extensions are not
        // tried.
        if (ReadTextFile(path, text, error) == TextFileStatus::Read) return true;
        return false;
    }
    error = "no resource " + name + " in " + ResourceDir();
    return false;
}

std::shared_ptr<Asset> LoadAssetUntyped(const std::string& name, std::string& error) {
    if (!CheckResourceName(name, error)) return nullptr;
    const std::string path = ResourceDir() + "/" + name + ".json";
    Cache& cache = GetCache();
    const auto found = cache.assets.find(path);
    if (found != cache.assets.end()) return found->second;
    // Read without ReadCachedJson: the finished asset is what gets cached, so the parsed JSON need
    // not be kept.
    const std::shared_ptr<const JsonFile> file = ReadJsonFile(path, error);
    if (!file) return nullptr;
    try {
        std::shared_ptr<Asset> asset = ReadAssetFile(*file);
        AssetLoading::Name(*asset, name);
        cache.assets[path] = asset;
        return asset;
    } catch (const LoadError& e) {
        error = e.what();
        return nullptr;
    }
}

SceneObject* InstantiateResource(const std::string& name, SceneObject* parent) {
    std::string error;
    World* world = World::Current();
    if (!world) {
        Log("cannot copy resource " + name + ": no world");
        return nullptr;
    }
    if (!CheckResourceName(name, error)) {
        Log(error);
        return nullptr;
    }
    const std::shared_ptr<const JsonFile> file = ReadCachedJson(ResourceDir() + "/" + name + ".json", error);
    if (!file) {
        Log(error);
        return nullptr;
    }
    try {
        Plan plan = ReadTemplatePlan(*file);
        world->BeginLoad();
        SceneObject* root = BuildPlan(*world, plan, parent).front();
        world->EndLoad();
        return root;
    } catch (const LoadError& e) {
        Log(e.what());
        return nullptr;
    }
}

std::shared_ptr<const JsonFile> ReadCachedJson(const std::string& path, std::string& error) {
    Cache& cache = GetCache();
    const auto found = cache.files.find(path);
    if (found != cache.files.end()) return found->second;
    std::shared_ptr<const JsonFile> file = ReadJsonFile(path, error);
    if (file) cache.files[path] = file;
    return file;
}

void ClearResourceCache() {
    GetCache().files.clear();
    // Holders of an asset keep it alive; the next load of that name makes a separate one.
    GetCache().assets.clear();
    // ScenePlanCopy reuses the last scene's file while the path matches, so without this a
    // rewritten scene would still build from its old contents.
    ForgetLastScene();
}

}  // namespace engine
