/*
 * Gathers pushes on a rigid body and ties the component to the physics scene. AddForce, AddTorque
 * and AddExplosionForce only store their input; the scene, a friend class, reads it at the step.
 * Enabling adds the body to its world's scene, and disabling or destroying it removes it through
 * the stored scene pointer.
 */
#include "engine/physics/Body.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"
#include "engine/scene/Reflect.h"

namespace engine {

void Body::Pending::Add(const Vec3& value, ForceMode mode) {
    // Each mode has its own sum because mass and step length enter differently, and both are known
    // only at the step.
    switch (mode) {
        case ForceMode::Force: force += value; break;
        case ForceMode::Acceleration: acceleration += value; break;
        case ForceMode::Impulse: impulse += value; break;
        case ForceMode::VelocityChange: velocityChange += value; break;
    }
}

bool Body::Pending::Empty() const {
    const Vec3 zero(0);
    // Compares sums, so pushes of +5 and -5 in the same mode count as empty.
    return force == zero && acceleration == zero && impulse == zero && velocityChange == zero;
}

// Normally gone already through OnDisable; this covers a body freed another way.
Body::~Body() {
    if (scene) scene->RemoveBody(*this);
}

void Body::AddForce(const Vec3& force, ForceMode mode) { linear.Add(force, mode); }

void Body::AddTorque(const Vec3& torque, ForceMode mode) { angular.Add(torque, mode); }

void Body::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier, ForceMode mode) {
    // Resolved at the step, against the body's pose and bounds of that moment.
    explosions.push_back(Explosion{force, position, radius, upwardsModifier, mode});
}

void Body::ClearPending() {
    // Settings, velocity and the scene link stay as they are.
    linear = Pending{};
    angular = Pending{};
    explosions.clear();
}

void Body::OnEnable() { Physics(GetWorld()).Scene().AddBody(*this); }

void Body::OnDisable() {
    if (scene) scene->RemoveBody(*this);
}

Body* AddBody(SceneObject& object, const BodyDef& def) {
    auto* body = object.AddComponent<Body>();
    // Copies only the BodyDef part, leaving the scene pointer and gathered pushes alone.
    static_cast<BodyDef&>(*body) = def;
    return body;
}

ENGINE_REGISTER_ENUM(CollisionDetection, {{"Discrete", CollisionDetection::Discrete},
                                          {"Continuous", CollisionDetection::Continuous},
                                          {"ContinuousDynamic", CollisionDetection::ContinuousDynamic},
                                          {"ContinuousSpeculative", CollisionDetection::ContinuousSpeculative}});

// These strings are the field names the reflection system knows; gathered pushes are not
// registered, so they are not part of that data.
ENGINE_REGISTER_COMPONENT(Body) {
    type.Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("useGravity", &Body::useGravity)
        .Field("isKinematic", &Body::isKinematic)
        .Field("collisionDetection", &Body::collisionDetection)
        .Field("velocity", &Body::velocity)
        .Field("angularVelocity", &Body::angularVelocity);
}

}  // namespace engine
