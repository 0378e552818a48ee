/*
 * Tracks the position of the value being read, queues object references and hands out tokens for
 * writing. The reader's path grows and shrinks with its Step scopes; Label turns the part beyond
 * the base into a field name, and the Fail methods attach it to a file position. References keep a
 * snapshot of path and label, since both have moved on by the time they are bound. The writer
 * numbers objects and assets in order of first use, and those numbers index its lists.
 */
#include "engine/scene/FieldIO.h"

#include <algorithm>

#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"

namespace engine {

// Steps up to baseSize locate the holder in the file and stay out of Label, where `label` stands
// for them. References already queued are kept, so one reader can serve several holders in turn.
void FieldReader::SetPlace(const JsonFile* f, JsonPath base, std::string what) {
    file = f;
    path = std::move(base);
    baseSize = path.size();
    label = std::move(what);
}

// Null returns before anything is queued, so the destination keeps its current value; the
// reference codecs reset it first for that reason. The caller supplies the callbacks, and this
// fills in id, path, position and serial.
void FieldReader::AddRef(const nlohmann::json& token, PendingRef ref) {
    if (token.is_null()) return;
    if (!token.is_object() || !token.contains("ref")) {
        Fail("expected {\"ref\": id} or null, got " + DescribeJson(token));
    }
    for (const auto& [key, value] : token.items()) {
        if (key != "ref" && key != "path") FailMember(key, "unknown member of a reference (ref, path)");
    }
    ref.id = token["ref"];
    if (token.contains("path")) {
        if (!token["path"].is_string()) Fail("the path of a reference is a string");
        ref.path = token["path"].get<std::string>();
    }
    ref.at = path;
    ref.label = Label();
    ref.serial = refSerials++;
    refs.push_back(std::move(ref));
}

std::vector<uint64_t> FieldReader::SerialsFrom(size_t first) const {
    std::vector<uint64_t> serials;
    for (size_t i = first; i < refs.size(); ++i) serials.push_back(refs[i].serial);
    return serials;
}

// A failed load is reported at the token's own position with the loader's message.
std::shared_ptr<Asset> FieldReader::FindAsset(const nlohmann::json& token) {
    if (!token.is_string()) Fail("expected a resource name, got " + DescribeJson(token));
    std::string error;
    std::shared_ptr<Asset> asset = LoadAssetUntyped(token.get<std::string>(), error);
    if (!asset) Fail(error);
    return asset;
}

std::string FieldReader::Label() const {
    std::string text = label;
    for (size_t i = baseSize; i < path.size(); ++i) {
        // Key steps carry index -1, so 0 and above marks an array element. With label "Bridge",
        // the steps records, 2, word give "Bridge.records[2].word".
        if (path[i].index >= 0) {
            text += '[';
            text += std::to_string(path[i].index);
            text += ']';
        } else {
            text += (text.empty() ? "" : ".") + path[i].key;
        }
    }
    return text;
}

std::string RefWhere(const PendingRef& ref, const JsonFile* file) {
    const std::string place = file ? file->Where(ref.at) : std::string();
    if (place.empty()) return ref.label;
    return ref.label.empty() ? place : place + ": " + ref.label;
}

std::string FieldReader::Where() const {
    const std::string what = Label();
    const std::string place = file ? file->Where(path) : std::string();
    if (place.empty()) return what;
    return what.empty() ? place : place + ": " + what;
}

void FieldReader::Fail(const std::string& reason) const {
    const std::string what = Label();
    FailAt(file, path, what.empty() ? reason : what + ": " + reason);
}

// The label is taken before the member is pushed: the text names the holder while the file
// position points at the offending member.
void FieldReader::FailMember(const std::string& key, const std::string& reason) {
    const std::string what = Label();
    path.push_back(JsonStep{key, -1});
    FailAt(file, path, what.empty() ? reason : what + ": " + reason);
}

nlohmann::json FieldWriter::ObjectToken(const SceneObject* object) {
    if (!object) return nullptr;
    // emplace keeps an existing entry, so an object seen again returns its first number. Objects
    // A, B, A give 0, 1, 0, and the list grows just for the first two.
    const auto [it, added] = objectIds.emplace(object, static_cast<int64_t>(objects.size()));
    if (added) objects.push_back(object);
    return nlohmann::json{{"ref", it->second}};
}

// By name, an asset made in code has no name to write and becomes null. By slot, assets are
// matched by pointer, so a shared one keeps a single slot.
nlohmann::json FieldWriter::AssetToken(const std::shared_ptr<Asset>& asset) {
    if (!asset) return nullptr;
    if (assetsByName) {
        if (asset->ResourceName().empty()) return nullptr;
        return asset->ResourceName();
    }
    const auto it = std::find(assets.begin(), assets.end(), asset);
    if (it != assets.end()) return static_cast<int64_t>(it - assets.begin());
    assets.push_back(asset);
    return static_cast<int64_t>(assets.size() - 1);
}

}  // namespace engine
