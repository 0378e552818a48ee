#pragma once
// Loading by name from assets/resources/ (and templates from
// assets/templates/). A name is a relative path without extension, such as
// "TitleAndAnswerJS" or "Audio/Click"; a name that tries to leave its folder
// (absolute, "..", a backslash) is refused. Failures return nothing and set a
// one-line reason naming the file; they never throw.
#include <memory>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/JsonFile.h"

namespace engine {

class SceneObject;

// False, with the reason in `error`, for a name that could leave its folder.
bool CheckResourceName(const std::string& name, std::string& error);

// The text of resources/NAME (tried as NAME, NAME.json, NAME.txt).
bool LoadText(const std::string& name, std::string& text, std::string& error);

// The data asset in resources/NAME.json: {"type": "AudioData", "fields": {...}}.
// Loaded once and shared by every field that names it.
std::shared_ptr<Asset> LoadAssetUntyped(const std::string& name, std::string& error);
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& name, std::string& error) {
    std::shared_ptr<Asset> asset = LoadAssetUntyped(name, error);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) error = "resource " + name + " is a data asset of another type";
    return typed;
}

// Copies the template in resources/NAME.json ({"object": {...}}) into the
// current world under `parent` (nullptr = at the root); nullptr after logging why.
SceneObject* InstantiateResource(const std::string& name, SceneObject* parent = nullptr);

// A JSON file read once per run and kept (templates, scene lists).
std::shared_ptr<const JsonFile> ReadCachedJson(const std::string& path, std::string& error);

// Forgets cached files and assets (tests that rewrite them).
void ClearResourceCache();

}  // namespace engine
