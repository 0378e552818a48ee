/*
 * Keeps a Bullet constraint for each joint whose bodies are ready, and takes it away when they are
 * not. SyncJoints compares what a constraint was built from with the present joint and bodies, and
 * rebuilds on a difference. It needs bodies already placed, because MakeConstraint takes their
 * present poses as the rest pose. After the step, CheckBrokenJoints turns a constraint that Bullet
 * has disabled into a broken joint.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

bool SameDef(const JointDef& a, const JointDef& b) {
    return a.type == b.type && a.connectedBody == b.connectedBody && a.anchor == b.anchor && a.axis == b.axis &&
           a.useLimits == b.useLimits && a.minAngle == b.minAngle && a.maxAngle == b.maxAngle &&
           a.breakForce == b.breakForce && a.enableCollision == b.enableCollision;
}

// A frame at the anchor whose z axis is the hinge axis (Bullet hinges turn about z).
btTransform AnchorFrame(const Vec3& anchor, const Vec3& axis) {
    btVector3 z = ToBt(axis);
    // An axis shorter than about 1e-6 has no usable direction, so x stands in for it.
    z = z.length2() > 1e-12f ? z.normalized() : btVector3(1, 0, 0);
    btVector3 x, y;
    btPlaneSpace1(z, x, y);
    // The constructor takes rows, so this lays x, y and z out as columns.
    const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, ToBt(anchor));
}

}  // namespace

void PhysicsScene::SyncJoints() {
    for (const auto& owned : joints) {
        JointSlot& entry = *owned;
        const Joint& joint = *entry.joint;
        if (joint.broken) continue;
        const ObjectSlot* own = FindSlot(joint.GameObject());
        btRigidBody* a = own && own->Moving() ? own->body->rigid.get() : nullptr;
        btRigidBody* b = nullptr;
        bool ready = a != nullptr;
        if (!own || !own->body) {
            if (!entry.warned) Log("the Joint on " + joint.GameObject().name + " has no Body to hold");
            entry.warned = true;
        }
        if (joint.connectedBody.IsSet()) {
            const Body* other = joint.connectedBody.Get();
            const ObjectSlot* otherSlot = other ? FindSlot(other->GameObject()) : nullptr;
            if (otherSlot && otherSlot->Moving() && otherSlot->body->body == other) b = otherSlot->body->rigid.get();
            // A connected joint waits until the other body is built, and does not hold a body to
            // itself.
            ready = ready && b && b != a;
        }
        // An unchanged joint must be left alone: a rebuild would make the present pose its new
        // rest pose.
        if (entry.constraint && entry.a == a && entry.b == b && SameDef(entry.built, joint)) continue;
        DestroyConstraint(entry);
        if (ready) MakeConstraint(entry, *a, b);
    }
}

void PhysicsScene::MakeConstraint(JointSlot& entry, btRigidBody& a, btRigidBody* b) {
    const Joint& joint = *entry.joint;
    const Vec3 scale = static_cast<const ObjectSlot*>(a.getUserPointer())->pose.scale;
    // Without a second body the joint holds to the world: Bullet's fixed body with an identity
    // transform, which makes frameB a world-space frame.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    const btTransform otherWorld = b ? b->getWorldTransform() : btTransform::getIdentity();
    const btTransform frameA = AnchorFrame(joint.anchor * scale, joint.axis);
    // The frame in the other body that coincides with frameA now: the rest pose.
    const btTransform frameB = otherWorld.inverse() * a.getWorldTransform() * frameA;
    std::unique_ptr<btTypedConstraint> constraint;
    if (joint.type == JointType::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(a, other, frameA, frameB);
        if (joint.useLimits) hinge->setLimit(joint.minAngle * DEG_TO_RAD, joint.maxAngle * DEG_TO_RAD);
        constraint = std::move(hinge);
    } else {
        constraint = std::make_unique<btFixedConstraint>(a, other, frameA, frameB);
    }
    // Bullet breaks on the impulse of one step.
    if (joint.breakForce < JOINT_UNBREAKABLE) {
        // Force times step length gives impulse: 100 over a step of 0.02 breaks at about 2.
        constraint->setBreakingImpulseThreshold(joint.breakForce * world.GetTime().fixedDeltaTime);
    }
    // Bullet's flag says whether to disable collisions, hence the negation.
    dynamics->addConstraint(constraint.get(), !joint.enableCollision);
    entry.constraint = std::move(constraint);
    entry.a = &a;
    entry.b = b;
    entry.built = joint;
}

void PhysicsScene::DestroyConstraint(JointSlot& entry) {
    if (entry.constraint) dynamics->removeConstraint(entry.constraint.get());
    entry.constraint.reset();
    entry.a = nullptr;
    entry.b = nullptr;
}

void PhysicsScene::DropConstraintsOf(const btRigidBody& rigid) {
    for (const auto& entry : joints) {
        // The constraint refers to both rigid bodies, so it must go before either is freed.
        if (entry->a == &rigid || entry->b == &rigid) DestroyConstraint(*entry);
    }
}

void PhysicsScene::CheckBrokenJoints() {
    for (const auto& entry : joints) {
        if (!entry->constraint || entry->constraint->isEnabled()) continue;
        DestroyConstraint(*entry);
        // Keeps SyncJoints from building it again while the joint still exists.
        entry->joint->broken = true;
        world.Destroy(entry->joint);
    }
}

}  // namespace engine::detail
