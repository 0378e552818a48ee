/*
 * Creates box volumes from a definition and registers their fields for reflection.
 */
#include "engine/physics/BoxVolume.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

BoxVolume* AddBoxVolume(SceneObject& object, const BoxVolumeDef& def) {
    auto* box = object.AddComponent<BoxVolume>();
    static_cast<VolumeDef&>(*box) = def;
    // BoxVolume declares its own size outside VolumeDef, so the assignment above does not copy it.
    box->size = def.size;
    return box;
}

ENGINE_REGISTER_COMPONENT(BoxVolume) {
    type.Field("center", &BoxVolume::center).Field("size", &BoxVolume::size).Field("isTrigger", &BoxVolume::isTrigger);
}

}  // namespace engine
