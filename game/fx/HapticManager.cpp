/*
 * Creates the haptic manager on demand and turns each request into a call to the haptics service.
 * Instance returns the stored manager or builds one from a template, storing it once it has proved
 * usable. Trigger then fills in a request with the fallbacks switched off.
 */
#include "fx/HapticManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"

engine::Ref<HapticManager> HapticManager::instance;

HapticManager* HapticManager::Instance() {
    if (HapticManager* manager = instance.Get()) return manager;
    engine::SceneObject* object = engine::InstantiateResource("SYS Haptic Manager");
    if (!object) return nullptr;
    HapticManager* manager = object->GetComponent<HapticManager>();
    // A template without the component is removed again, so repeated calls do not leave stray
    // objects behind. Nothing is stored in that case, and the next call tries afresh.
    if (!manager) {
        engine::Log("SYS Haptic Manager has no HapticManager");
        engine::Destroy(object);
        return nullptr;
    }
    // Without this the object would go with its scene, and the next call would have to build
    // another.
    object->GetWorld().KeepAcrossLoads(object);
    instance = manager;
    return manager;
}

void HapticManager::Trigger(HapticKind type) {
    if (!Enabled()) return;
    engine::HapticRequest request;
    request.kind = type;
    request.fallbackToVibration = false;
    request.controllerRumble = false;
    request.controllerId = -1;
    engine::Haptics::Play(request);
}

ENGINE_REGISTER_ENUM(HapticKind, {{"Selection", HapticKind::Selection},
                                  {"Success", HapticKind::Success},
                                  {"Warning", HapticKind::Warning},
                                  {"Failure", HapticKind::Failure},
                                  {"LightImpact", HapticKind::LightImpact},
                                  {"MediumImpact", HapticKind::MediumImpact},
                                  {"HeavyImpact", HapticKind::HeavyImpact},
                                  {"RigidImpact", HapticKind::RigidImpact},
                                  {"SoftImpact", HapticKind::SoftImpact},
                                  {"None", HapticKind::None}});

ENGINE_REGISTER_COMPONENT(HapticManager) {}
