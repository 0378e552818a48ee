/*
 * Adds sphere volumes to objects, filling in the component from a definition, and registers the
 * sphere's fields with the engine's reflection.
 */
#include "engine/physics/SphereVolume.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

SphereVolume* AddSphereVolume(SceneObject& object, const SphereVolumeDef& def) {
    auto* sphere = object.AddComponent<SphereVolume>();
    // Assigns just the VolumeDef part, so radius follows separately.
    static_cast<VolumeDef&>(*sphere) = def;
    sphere->radius = def.radius;
    return sphere;
}

ENGINE_REGISTER_COMPONENT(SphereVolume) {
    type.Field("center", &SphereVolume::center)
        .Field("radius", &SphereVolume::radius)
        .Field("isTrigger", &SphereVolume::isTrigger);
}

}  // namespace engine
