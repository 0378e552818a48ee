#pragma once
// A rigid body: makes its object move under gravity, pushes and contacts.
// Its shape is the solid volumes on the same object (triggers do not count);
// its centre of mass is the object's origin. A body with no solid volume
// still moves but touches nothing.
//
// Dynamic bodies write their world position and rotation to their object's
// Transform after every physics step (parents first, so nested bodies such
// as a ragdoll's bones land where the simulation put them). Moving the
// Transform of a dynamic body by hand teleports it. A kinematic body follows
// its Transform instead and pushes dynamic bodies out of its way with the
// velocity its moves imply; switched to dynamic, it carries that velocity on.
// Settings (mass, isKinematic, useGravity, collisionDetection) may be edited
// at any time and take effect at the next step.
//
// Pushes (AddForce, AddTorque, AddExplosionForce) are gathered and applied
// at the next physics step, then forgotten.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

namespace detail {
class PhysicsScene;
}

// How a push is read, for one physics step of dt seconds and a mass of m.
enum class ForceMode {
    // A force in newtons acting for the whole step: velocity += F * dt / m.
    Force,
    // An acceleration acting for the whole step, mass ignored: velocity += a * dt.
    Acceleration,
    // An impulse in newton-seconds: velocity += J / m.
    Impulse,
    // A velocity change, mass ignored: velocity += v.
    VelocityChange,
};

// How hard the body tries not to pass through thin things at speed. The
// continuous modes all sweep the body against what it moves past, provided
// its shape is one volume centred on the object (values 0 to 3, in this
// order, in scene data).
enum class CollisionDetection { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

struct BodyDef {
    // Kilograms; values below 1e-6 count as 1e-6.
    float mass = 1;
    // Slows linear motion: velocity /= 1 + drag * dt each step.
    float drag = 0;
    // Slows rotation the same way.
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved by its Transform, not by the simulation; pushes have no effect.
    bool isKinematic = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;
    // World space, metres per second; updated after every physics step and
    // taken over by the simulation when set by hand.
    Vec3 velocity{0, 0, 0};
    // World space, radians per second; as velocity.
    Vec3 angularVelocity{0, 0, 0};
};

class Body : public Component, public BodyDef {
public:
    ~Body() override;

    // A push through the centre of mass (world space).
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // A turn (world space); Force and Impulse modes go through the body's inertia.
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push of `force` away from `position`, fading linearly to nothing at
    // `radius` (0: no fading) measured from the body's bounds. The push points
    // from `position` lowered by `upwardsModifier` to the centre of mass, so a
    // positive modifier throws things upwards. Bodies beyond the radius are
    // left alone.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsScene;

    // Pushes of each mode gathered since the last step.
    struct Pending {
        Vec3 force{0, 0, 0};
        Vec3 acceleration{0, 0, 0};
        Vec3 impulse{0, 0, 0};
        Vec3 velocityChange{0, 0, 0};
        void Add(const Vec3& value, ForceMode mode);
        bool Empty() const;
    };
    struct Explosion {
        float force;
        Vec3 position;
        float radius;
        float upwardsModifier;
        ForceMode mode;
    };

    void ClearPending();

    detail::PhysicsScene* scene = nullptr;
    Pending linear;
    Pending angular;
    std::vector<Explosion> explosions;
};

// Adds a body set up from `def` to `object`.
Body* AddBody(SceneObject& object, const BodyDef& def = {});

}  // namespace engine
