/*
 * Creates a single holder object on first request and hands out the assets it carries. Both asset
 * getters go through Instance(), so either of them may be the call that creates it.
 */
#include "level/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

engine::Ref<DataManager> DataManager::instance;

DataManager* DataManager::Instance() {
    if (DataManager* holder = instance.Get()) return holder;
    engine::SceneObject* object = engine::InstantiateResource("SYS Data Manager");
    if (!object) return nullptr;
    DataManager* holder = object->GetComponent<DataManager>();
    if (!holder) {
        engine::Log("SYS Data Manager has no DataManager");
        // A copy without the component is removed again; otherwise each further call would leave
        // another one in the world.
        engine::World::Current()->Destroy(object);
        return nullptr;
    }
    // Without this a scene load would take the holder with it, and the next request would have to
    // build a new one.
    object->GetWorld().KeepAcrossLoads(object);
    instance = holder;
    return holder;
}

std::shared_ptr<PrefabCategory> DataManager::PrefabCategoryAsset() {
    DataManager* holder = Instance();
    return holder ? holder->prefabCategory : nullptr;
}

std::shared_ptr<GlobalData> DataManager::GlobalDataAsset() {
    DataManager* holder = Instance();
    return holder ? holder->globalData : nullptr;
}

ENGINE_REGISTER_ASSET(GlobalData) {}
ENGINE_REGISTER_ASSET(PrefabCategory) {}
ENGINE_REGISTER_COMPONENT(DataManager) {
    type.Field("prefabCategory", &DataManager::prefabCategory).Field("globalData", &DataManager::globalData);
}
