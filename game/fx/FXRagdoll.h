#pragma once
// Switches a character between animation and a limp physics ragdoll, and
// drops its loose parts (a hat, a flag) as free objects as the ragdoll goes
// limp. An inactive ragdoll has kinematic bodies with trigger colliders; an
// active one has dynamic bodies with solid colliders.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Body.h"

namespace engine {
class Animator;
class RigBuilder;
}  // namespace engine

class FXRagdoll : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RigBuilder> rig;
    std::vector<engine::Ref<engine::Body>> rigidbodies;
    // Each carries a physics body.
    std::vector<engine::ObjectRef> detachableObjects;
    engine::ObjectRef rigRoot;

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    engine::CollisionDetection CollisionDetecionMode() const { return collisionDetecionMode; }
    void SetCollisionDetecionMode(engine::CollisionDetection value);
    bool EnableRagdoll() const { return enableRagdoll; }
    void SetEnableRagdoll(bool value);

    // Fills rigidbodies with the bodies under rigRoot (active objects only).
    void FindObjects();
    // Takes the ragdoll apart at once: each body's collider, joint and body.
    void RemoveAll();

private:
    void DetachLooseParts();

    bool isKinematic = false;
    bool isTrigger = false;
    engine::CollisionDetection collisionDetecionMode = engine::CollisionDetection::Discrete;
    bool enableRagdoll = false;
};
