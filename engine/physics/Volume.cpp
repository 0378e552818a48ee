#include "engine/physics/Volume.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

// Normally gone already through OnDisable; this covers a volume freed another way.
Volume::~Volume() {
    if (scene) scene->RemoveVolume(*this);
}

Body* Volume::AttachedBody() const {
    Body* body = GameObject().GetComponent<Body>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Volume::OnEnable() { Physics(GetWorld()).Scene().AddVolume(*this); }

void Volume::OnDisable() {
    if (scene) scene->RemoveVolume(*this);
}

}  // namespace engine
