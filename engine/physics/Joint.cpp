/*
 * Ties a joint component's lifetime to the physics scene and registers its settings for
 * reflection. Enabling hands the joint to the scene, while disabling or destroying it takes it out
 * through the stored pointer.
 */
#include "engine/physics/Joint.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/scene/Reflect.h"

namespace engine {

// Normally gone already through OnDisable; this covers a joint freed another way.
Joint::~Joint() {
    if (scene) scene->RemoveJoint(*this);
}

void Joint::OnEnable() {
    // A broken joint lives on until the end of the frame; switching it off and on must not bring
    // it back.
    if (!broken) Physics(GetWorld()).Scene().AddJoint(*this);
}

void Joint::OnDisable() {
    if (scene) scene->RemoveJoint(*this);
}

Joint* AddJoint(SceneObject& object, const JointDef& def) {
    auto* joint = object.AddComponent<Joint>();
    // Copies the settings only; the scene pointer and broken flag are untouched.
    static_cast<JointDef&>(*joint) = def;
    return joint;
}

ENGINE_REGISTER_ENUM(JointType, {{"Fixed", JointType::Fixed}, {"Hinge", JointType::Hinge}});

ENGINE_REGISTER_COMPONENT(Joint) {
    type.Field("type", &Joint::type)
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("useLimits", &Joint::useLimits)
        .Field("minAngle", &Joint::minAngle)
        .Field("maxAngle", &Joint::maxAngle)
        .Field("breakForce", &Joint::breakForce)
        .Field("enableCollision", &Joint::enableCollision);
}

}  // namespace engine
