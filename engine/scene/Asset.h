#pragma once
// Base of data assets: records of authored values (audio clips, word lists,
// tuning tables) that many components share by reference. A data asset lives
// in assets/resources/ as {"type": "AudioData", "fields": {...}}, is loaded by
// name through LoadAsset<T> (see Resources.h) and registered with
// ENGINE_REGISTER like a component (see Reflect.h).
#include <string>

namespace engine {

class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The resource name it was loaded under ("" for one made in code).
    const std::string& ResourceName() const { return resourceName; }

private:
    friend struct AssetLoading;
    std::string resourceName;
};

}  // namespace engine
