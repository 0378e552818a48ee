/*
 * Carries poses and velocities between the scene's transforms and Bullet on either side of a step.
 * Place moves rigid bodies and separate collision objects to the poses read from the transforms,
 * ApplyPushes turns the forces gathered on a Body into velocity changes, and WriteBack copies the
 * results out. The values written back are also remembered, so that the next step can tell a
 * change made by hand from the simulation's own. That comparison is exact, so both sides must hold
 * the very same values.
 */
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// Counts ancestors: 0 for a root, 1 for its child, so sorting by it puts parents before children.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

// The centre is scaled first, then turned and moved with the pose: (1, 0, 0) at scale 2 lies 2
// along the object's x. PlacedShapeOf uses the same offset for parts of a body.
btTransform VolumeWorldTransform(const VolumeSlot& volume, const Pose& pose) {
    return ToBt(pose.position, pose.rotation) *
           btTransform(btQuaternion::getIdentity(), ToBt(volume.built.center * volume.built.scale));
}

}  // namespace

// --- Poses in ---

void PhysicsScene::Place(ObjectSlot& slot) {
    if (slot.Moving()) {
        BodySlot& body = *slot.body;
        btRigidBody& rigid = *body.rigid;
        const btTransform target = ToBt(slot.pose.position, slot.pose.rotation);
        if (body.body->isKinematic) {
            // Bullet derives the kinematic velocity from the last pose to this one.
            rigid.setWorldTransform(target);
            // There is no earlier pose at the first placement; setting both alike gives zero
            // velocity instead of a jump.
            if (!body.placed) rigid.setInterpolationWorldTransform(target);
            dynamics->updateSingleAabb(&rigid);
        } else if (!body.placed || slot.pose != body.synced) {
            // Moved by hand (or just built): a teleport that keeps the velocity.
            rigid.setWorldTransform(target);
            rigid.setInterpolationWorldTransform(target);
            rigid.activate(true);
            dynamics->updateSingleAabb(&rigid);
        }
        body.placed = true;
        body.synced = slot.pose;
    }
    if (!slot.placedValid || slot.pose != slot.placedPose) PlaceOwnObjects(slot, slot.pose);
}

void PhysicsScene::PlaceOwnObjects(ObjectSlot& slot, const Pose& pose) {
    for (auto& volume : slot.volumes) {
        btCollisionObject* object = volume->object.get();
        // A volume without its own object is part of the rigid body and moves with it.
        if (!object) continue;
        const bool solid = !volume->built.isTrigger;
        // Bodies asleep at the old place must wake to fall when their support leaves; at the first
        // placement there is no old place.
        if (solid && slot.placedValid) WakeBodiesAround(*object);
        object->setWorldTransform(VolumeWorldTransform(*volume, pose));
        dynamics->updateSingleAabb(object);
        if (solid) WakeBodiesAround(*object);
    }
    slot.placedPose = pose;
    slot.placedValid = true;
}

void PhysicsScene::WakeBodiesAround(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (other->getInternalType() == btCollisionObject::CO_RIGID_BODY && !other->isStaticOrKinematicObject()) {
                other->activate(true);
            }
            return true;
        }
    };
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    // A margin, so that bodies resting against the shape without crossing its bounds are found
    // too.
    const btVector3 reach(0.05f, 0.05f, 0.05f);
    Waker waker;
    broadphase->aabbTest(low - reach, high + reach, waker);
}

// --- Pushes ---

void PhysicsScene::ApplyPushes(float dt) {
    for (const auto& slot : slots) {
        if (slot->Moving()) ApplyPushes(*slot->body, dt);
    }
}

void PhysicsScene::ApplyPushes(BodySlot& entry, float dt) {
    Body& body = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    // A kinematic body follows its transform, so pushes are dropped rather than saved up.
    if (body.isKinematic) {
        body.ClearPending();
        return;
    }
    bool wake = false;
    // A velocity written by hand since the last step replaces the simulated one.
    if (body.velocity != entry.writtenVelocity) {
        rigid.setLinearVelocity(ToBt(body.velocity));
        wake = true;
    }
    if (body.angularVelocity != entry.writtenAngular) {
        rigid.setAngularVelocity(ToBt(body.angularVelocity));
        wake = true;
    }
    const bool hasShape = !static_cast<const ObjectSlot*>(rigid.getUserPointer())->parts.empty();
    for (const Body::Explosion& e : body.explosions) {
        const Vec3 center = FromBt(rigid.getWorldTransform().getOrigin());
        btVector3 low, high;
        rigid.getAabb(low, high);
        // Distance is measured to the body's bounds, so a big body near the
        // centre is hit even when its own centre lies beyond the radius.
        const Vec3 nearest = hasShape ? glm::clamp(e.position, FromBt(low), FromBt(high)) : center;
        const float distance = glm::length(nearest - e.position);
        if (e.radius > 0 && distance > e.radius) continue;
        // Fades linearly: at distance 1 with radius 4 the share is 0.75. A radius of 0 or less
        // gives full force at any distance.
        const float share = e.radius > 0 ? 1 - distance / e.radius : 1;
        // Lowering the explosion's centre by upwardsModifier tilts the push upwards.
        Vec3 direction = center - (e.position - Vec3(0, e.upwardsModifier, 0));
        const float length = glm::length(direction);
        direction = length > 1e-6f ? direction / length : Vec3(0, 1, 0);
        body.linear.Add(direction * (e.force * share), e.mode);
    }
    if (!body.linear.Empty()) {
        const Body::Pending& p = body.linear;
        // Force and acceleration act over dt, the other two at once; only force and impulse are
        // divided by mass. Force 10 over 0.02 on mass 2 adds 0.1.
        const Vec3 change = (p.force * dt + p.impulse) * static_cast<float>(rigid.getInvMass()) +
                            p.acceleration * dt + p.velocityChange;
        rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(change));
        wake = true;
    }
    if (!body.angular.Empty()) {
        const Body::Pending& p = body.angular;
        // Place may have turned the body, and setWorldTransform does not refresh the world
        // inertia.
        rigid.updateInertiaTensor();
        const btVector3 turned = rigid.getInvInertiaTensorWorld() * ToBt(p.force * dt + p.impulse);
        const Vec3 change = FromBt(turned) + p.acceleration * dt + p.velocityChange;
        rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBt(change));
        wake = true;
    }
    body.ClearPending();
    if (wake) rigid.activate(true);
    if (!rigid.isActive()) return;
    // Dividing instead of subtracting means a large drag slows but does not reverse the motion:
    // drag 1 at dt 0.02 takes 10 to about 9.8.
    if (body.drag > 0) rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + body.drag * dt));
    if (body.angularDrag > 0) rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + body.angularDrag * dt));
}

// --- Poses out ---

void PhysicsScene::WriteBack() {
    struct Moved {
        ObjectSlot* slot;
        int depth;
    };
    std::vector<Moved> moved;
    for (const auto& owned : slots) {
        ObjectSlot& slot = *owned;
        if (!slot.Moving()) continue;
        BodySlot& body = *slot.body;
        const bool active = body.rigid->isActive();
        // A body that fell asleep during this step may still have moved in it, so its pose is
        // written once more.
        if (!body.body->isKinematic && (active || body.wasActive)) {
            moved.push_back({&slot, Depth(slot.object->transform)});
        }
        body.wasActive = active;
        body.body->velocity = FromBt(body.rigid->getLinearVelocity());
        body.body->angularVelocity = FromBt(body.rigid->getAngularVelocity());
        body.writtenVelocity = body.body->velocity;
        body.writtenAngular = body.body->angularVelocity;
    }
    // Parents first, so that a child's world pose is not moved again after it is written.
    std::stable_sort(moved.begin(), moved.end(), [](const Moved& a, const Moved& b) { return a.depth < b.depth; });
    for (const Moved& m : moved) {
        const btTransform& t = m.slot->body->rigid->getWorldTransform();
        Transform& transform = m.slot->object->transform;
        transform.SetPosition(FromBt(t.getOrigin()));
        transform.SetRotation(FromBt(t.getRotation()));
    }
    for (const Moved& m : moved) {
        ObjectSlot& slot = *m.slot;
        // Read back instead of taken from Bullet: the trip through the transform can round, and
        // Place would take a difference from synced for a teleport.
        slot.pose = ReadPose(slot.object->transform);
        slot.body->synced = slot.pose;
        // Triggers ride along with their body, in time for the overlap test.
        PlaceOwnObjects(slot, slot.pose);
    }
}

}  // namespace engine::detail
