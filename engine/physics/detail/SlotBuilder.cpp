#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/SphereVolume.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// Smallest half extent or radius a shape is built with; Bullet misbehaves at zero.
constexpr float MIN_EXTENT = 1e-4f;
// Lightest dynamic body; a zero mass would make Bullet treat it as static.
constexpr float MIN_MASS = 1e-6f;
// Fewest new volumes worth a broadphase batch (a scene loading). Fewer are
// added one by one, as cheap while so few, and paired in Bullet's own order
// (see Broadphase.h), which keeps the contacts of small scenes as they were.
constexpr size_t MIN_BATCH_VOLUMES = 256;

VolumeKey KeyOf(const Volume& volume, const Vec3& scale) {
    VolumeKey key;
    key.shape = volume.Shape();
    key.center = volume.center;
    key.scale = scale;
    key.isTrigger = volume.isTrigger;
    if (key.shape == VolumeShape::Box) {
        key.size = static_cast<const BoxVolume&>(volume).size;
    } else {
        key.size = Vec3(static_cast<const SphereVolume&>(volume).radius, 0, 0);
    }
    return key;
}

BodyKey KeyOf(const Body& body) {
    return BodyKey{body.mass, body.isKinematic, body.useGravity, body.collisionDetection};
}

std::unique_ptr<btCollisionShape> MakeShape(const VolumeKey& key) {
    if (key.shape == VolumeShape::Sphere) {
        const Vec3 s = glm::abs(key.scale);
        const float radius = std::max(key.size.x * std::max({s.x, s.y, s.z}), MIN_EXTENT);
        return std::make_unique<btSphereShape>(radius);
    }
    const Vec3 half = glm::max(glm::abs(key.size * key.scale) * 0.5f, Vec3(MIN_EXTENT));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps its collision margin inside the box; a thin plank needs a thinner one.
    const float smallest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), smallest * 0.5f));
    return box;
}

// Where a volume sits relative to its object's origin (no rotation of its own).
btTransform LocalOffset(const VolumeKey& key) {
    return btTransform(btQuaternion::getIdentity(), ToBt(key.center * key.scale));
}

}  // namespace

bool VolumeKey::operator==(const VolumeKey& o) const {
    return shape == o.shape && center == o.center && size == o.size && scale == o.scale && isTrigger == o.isTrigger;
}

bool BodyKey::operator==(const BodyKey& o) const {
    return mass == o.mass && isKinematic == o.isKinematic && useGravity == o.useGravity &&
           collisionDetection == o.collisionDetection;
}

bool PhysicsScene::NeedsRebuild(const ObjectSlot& slot) const {
    if (!slot.built) return true;
    for (const auto& volume : slot.volumes) {
        if (!(KeyOf(*volume->volume, slot.pose.scale) == volume->built)) return true;
    }
    return slot.body && !(KeyOf(*slot.body->body) == slot.body->built);
}

void PhysicsScene::TearDown(ObjectSlot& slot) {
    if (BodySlot* body = slot.body.get()) {
        if (body->inWorld && !slot.parts.empty()) WakeBodiesAround(*body->rigid);
        if (body->inWorld) dynamics->removeRigidBody(body->rigid.get());
        body->inWorld = false;
        body->placed = false;
        // The compound goes before the shapes it points at.
        if (body->rigid) body->rigid->setCollisionShape(emptyShape.get());
        body->compound.reset();
    }
    for (auto& volume : slot.volumes) {
        if (volume->object && !volume->built.isTrigger) WakeBodiesAround(*volume->object);
        if (volume->object) dynamics->removeCollisionObject(volume->object.get());
        volume->object.reset();
        volume->shape.reset();
    }
    slot.parts.clear();
    slot.built = false;
    slot.placedValid = false;
}

void PhysicsScene::Rebuild(ObjectSlot& slot) {
    TearDown(slot);
    for (auto& volume : slot.volumes) {
        volume->built = KeyOf(*volume->volume, slot.pose.scale);
        volume->shape = MakeShape(volume->built);
    }
    if (slot.body) {
        SetUpRigidBody(slot);
        // A body's triggers ride along as objects of their own, so that they
        // never push what they overlap.
        for (auto& volume : slot.volumes) {
            if (volume->built.isTrigger) BuildVolumeObject(*volume, true);
        }
    } else {
        for (auto& volume : slot.volumes) BuildVolumeObject(*volume, false);
    }
    slot.built = true;
    slot.placedValid = false;
    if (broadphase->Batching() && !slot.body) {
        // Made where it stands, with the bounds a placement would give it:
        // placing it again would only take it out of the tree of things at
        // rest. What it now holds up or pushes is woken as a placement would.
        slot.placedPose = slot.pose;
        slot.placedValid = true;
        for (auto& volume : slot.volumes) {
            if (!volume->built.isTrigger) WakeBodiesAround(*volume->object);
        }
    }
}

void PhysicsScene::BuildNewSlotsInBatch() {
    const size_t added = volumesAdded;
    volumesAdded = 0;
    if (added < MIN_BATCH_VOLUMES) return;
    PoseCache parents;
    broadphase->BeginBatch();
    for (const auto& slot : slots) {
        if (slot->built) continue;
        slot->pose = ReadPose(slot->object->transform, parents);
        Rebuild(*slot);
    }
    broadphase->EndBatch();
}

void PhysicsScene::BuildVolumeObject(VolumeSlot& volume, bool moving) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(volume.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (volume.built.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setUserPointer(&volume);
    object->setUserIndex(USER_VOLUME);
    const Pose& pose = volume.owner->pose;
    object->setWorldTransform(ToBt(pose.position, pose.rotation) * LocalOffset(volume.built));
    // Asleep, Bullet leaves its bounds alone; Motion.cpp updates them when it moves.
    object->forceActivationState(ISLAND_SLEEPING);
    if (moving) {
        dynamics->addCollisionObject(object.get(), GROUP_MOVING, GROUP_STATIC | GROUP_MOVING);
    } else {
        dynamics->addCollisionObject(object.get(), GROUP_STATIC, GROUP_MOVING);
    }
    volume.object = std::move(object);
}

void PhysicsScene::SetUpRigidBody(ObjectSlot& slot) {
    BodySlot& entry = *slot.body;
    const Body& body = *entry.body;
    slot.parts.clear();
    for (auto& volume : slot.volumes) {
        if (!volume->built.isTrigger) slot.parts.push_back(volume.get());
    }
    // One centred volume is used as it is: Bullet sweeps (continuous modes) only
    // convex shapes, never compounds, and its inertia is then exact.
    btCollisionShape* shape = emptyShape.get();
    if (slot.parts.size() == 1 && slot.parts[0]->built.center == Vec3(0)) {
        shape = slot.parts[0]->shape.get();
    } else if (!slot.parts.empty()) {
        entry.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(slot.parts.size()));
        for (VolumeSlot* part : slot.parts) entry.compound->addChildShape(LocalOffset(part->built), part->shape.get());
        shape = entry.compound.get();
    }
    const btTransform start = ToBt(slot.pose.position, slot.pose.rotation);
    if (!entry.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape);
        info.m_startWorldTransform = start;
        entry.rigid = std::make_unique<btRigidBody>(info);
        entry.rigid->setUserPointer(&slot);
        entry.rigid->setUserIndex(USER_BODY);
        entry.rigid->setLinearVelocity(ToBt(body.velocity));
        entry.rigid->setAngularVelocity(ToBt(body.angularVelocity));
        entry.writtenVelocity = body.velocity;
        entry.writtenAngular = body.angularVelocity;
        entry.synced = slot.pose;
    } else {
        entry.rigid->setCollisionShape(shape);
    }
    btRigidBody& rigid = *entry.rigid;
    entry.built = KeyOf(body);

    if (body.isKinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static; kinematic is what it is.
        rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        const float mass = std::max(body.mass, MIN_MASS);
        btVector3 inertia(mass / 6, mass / 6, mass / 6);
        if (!slot.parts.empty()) shape->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() &
                                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0);
    }
    rigid.updateInertiaTensor();
    // Drag is applied by hand (Motion.cpp): Bullet's damping has another law.
    rigid.setDamping(0, 0);
    if (body.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }

    float ccdRadius = 0;
    if (body.collisionDetection != CollisionDetection::Discrete && !slot.parts.empty()) {
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = (high - low) * 0.5f;
        ccdRadius = std::max(std::min({extent.x(), extent.y(), extent.z()}), MIN_EXTENT);
    }
    // Sweeps the body when a step moves it by more than half its thickness.
    rigid.setCcdMotionThreshold(ccdRadius);
    rigid.setCcdSweptSphereRadius(ccdRadius * 0.5f);

    if (slot.parts.empty()) {
        // Moves, but touches nothing.
        dynamics->addRigidBody(&rigid, 0, 0);
    } else {
        dynamics->addRigidBody(&rigid, GROUP_MOVING, GROUP_STATIC | GROUP_MOVING);
    }
    entry.inWorld = true;
    entry.placed = false;
    entry.wasActive = true;
}

void PhysicsScene::DestroyRigidBody(ObjectSlot& slot) {
    BodySlot& entry = *slot.body;
    if (!entry.rigid) return;
    DropConstraintsOf(*entry.rigid);
    if (entry.inWorld) dynamics->removeRigidBody(entry.rigid.get());
    entry.inWorld = false;
    entry.rigid.reset();
}

}  // namespace engine::detail
