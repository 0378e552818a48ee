#pragma once
// A run-long holder of two data assets the game never reads; made on first
// use from the template resource "SYS Data Manager" and kept across scene loads.
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/Asset.h"

class GlobalData : public engine::Asset {};
class PrefabCategory : public engine::Asset {};

class DataManager : public engine::Component {
public:
    std::shared_ptr<PrefabCategory> prefabCategory;
    std::shared_ptr<GlobalData> globalData;

    // The holder, made from "SYS Data Manager" when there is none yet
    // (nullptr after a log line when the template cannot be copied).
    static DataManager* Instance();
    static std::shared_ptr<PrefabCategory> PrefabCategoryAsset();
    static std::shared_ptr<GlobalData> GlobalDataAsset();

private:
    static engine::Ref<DataManager> instance;
};
