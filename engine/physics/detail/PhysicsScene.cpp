/*
 * Owns the Bullet world and the records that tie it to components: a slot per object with volumes
 * or a body, and an entry per joint. Adding or removing a volume or body edits its slot and tears
 * down what was built from it; Sync builds again, places the objects and then ties the joints.
 * Step runs Sync, applies pushes, advances Bullet once, then handles broken joints, writes poses
 * back and reports trigger overlaps. A component's scene pointer is set while it is registered
 * here, so a repeated add or remove does nothing.
 */
#include "engine/physics/detail/PhysicsScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {

// Bullet's narrow phase runs only where a contact can push something: triggers
// are tested after the step on our own terms (Triggers.cpp), and a static or
// kinematic thing cannot be pushed by another.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Skipping makes no contact points; the pair itself stays in the broadphase's cache.
    if (!a->hasContactResponse() || !b->hasContactResponse()) return;
    if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

PhysicsScene::PhysicsScene(World& owner) : world(owner), gravity(DEFAULT_GRAVITY) {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    dispatcher->setNearCallback(&NearCallback);
    broadphase = std::make_unique<Broadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get());
    dynamics->setGravity(ToBt(gravity));
    // Static scenery is left asleep and its bounds are updated only when it
    // moves (Motion.cpp), so hundreds of planks cost nothing while they stand.
    dynamics->setForceUpdateAllAabbs(false);
    emptyShape = std::make_unique<btEmptyShape>();
}

// Joints go first, since constraints refer to rigid bodies. Clearing the components' scene
// pointers keeps one that outlives the scene from calling into it, as ~Volume does when the
// pointer is set.
PhysicsScene::~PhysicsScene() {
    for (auto& joint : joints) {
        DestroyConstraint(*joint);
        joint->joint->scene = nullptr;
    }
    joints.clear();
    for (auto& slot : slots) {
        TearDown(*slot);
        if (slot->body) {
            DestroyRigidBody(*slot);
            slot->body->body->scene = nullptr;
        }
        for (auto& volume : slot->volumes) volume->volume->scene = nullptr;
    }
    slots.clear();
    slotOf.clear();
    volumeById.clear();
    // The world uses the other four by plain pointer, so they go after it, in reverse order of
    // construction.
    dynamics.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    configuration.reset();
}

// --- Registration ---

ObjectSlot* PhysicsScene::FindSlot(const SceneObject& object) const {
    const auto it = slotOf.find(&object);
    return it == slotOf.end() ? nullptr : it->second;
}

ObjectSlot& PhysicsScene::SlotFor(SceneObject& object) {
    if (ObjectSlot* found = FindSlot(object)) return *found;
    auto slot = std::make_unique<ObjectSlot>();
    slot->object = &object;
    ObjectSlot& raw = *slot;
    slots.push_back(std::move(slot));
    // Slots are held by unique_ptr, so this pointer stays valid when the vector grows or is
    // compacted.
    slotOf[&object] = &raw;
    return raw;
}

void PhysicsScene::DropIfEmpty(ObjectSlot& slot) {
    if (!slot.volumes.empty() || slot.body) return;
    // The map entry goes at once, so an object that comes back before the next Sync gets a fresh
    // slot.
    slotOf.erase(slot.object);
    // Erased later, all at once: one by one, tearing down a scene would be
    // quadratic in its number of objects.
    slot.object = nullptr;
    slotsDropped = true;
}

void PhysicsScene::RemoveDroppedSlots() {
    if (!slotsDropped) return;
    std::erase_if(slots, [](const auto& slot) { return !slot->object; });
    slotsDropped = false;
}

void PhysicsScene::AddVolume(Volume& volume) {
    if (volume.scene) return;
    // 0 means not yet numbered. The id survives switching off and on, so a volume returns to its
    // old place in the order.
    if (volume.volumeId == 0) volume.volumeId = nextVolumeId++;
    ObjectSlot& slot = SlotFor(volume.GameObject());
    // What was built from the old list must go before the list changes.
    TearDown(slot);
    auto entry = std::make_unique<VolumeSlot>();
    entry->volume = &volume;
    entry->owner = &slot;
    entry->id = volume.volumeId;
    volumeById[volume.volumeId] = entry.get();
    // Keeps volumes in ascending id: 5 coming back to 3 and 7 goes before 7.
    const auto at = std::find_if(slot.volumes.begin(), slot.volumes.end(),
                                 [&volume](const auto& v) { return v->id > volume.volumeId; });
    slot.volumes.insert(at, std::move(entry));
    volume.scene = this;
    ++volumesAdded;
}

void PhysicsScene::RemoveVolume(Volume& volume) {
    if (volume.scene != this) return;
    volume.scene = nullptr;
    const auto found = volumeById.find(volume.volumeId);
    if (found == volumeById.end()) return;
    ObjectSlot& slot = *found->second->owner;
    volumeById.erase(found);
    TearDown(slot);
    slot.volumes.erase(std::find_if(slot.volumes.begin(), slot.volumes.end(),
                                    [&volume](const auto& v) { return v->volume == &volume; }));
    DropIfEmpty(slot);
}

void PhysicsScene::AddBody(Body& body) {
    if (body.scene) return;
    ObjectSlot& slot = SlotFor(body.GameObject());
    // The ignored body's scene stays null, so RemoveBody does nothing for it.
    if (slot.body) {
        Log("a second Body on " + body.GameObject().name + " is ignored");
        return;
    }
    TearDown(slot);
    slot.body = std::make_unique<BodySlot>();
    slot.body->body = &body;
    body.scene = this;
}

void PhysicsScene::RemoveBody(Body& body) {
    if (body.scene != this) return;
    body.scene = nullptr;
    // Pushes gathered before removal must not act when the body returns.
    body.ClearPending();
    ObjectSlot* slot = FindSlot(body.GameObject());
    if (!slot || !slot->body || slot->body->body != &body) return;
    TearDown(*slot);
    DestroyRigidBody(*slot);
    slot->body.reset();
    DropIfEmpty(*slot);
}

void PhysicsScene::AddJoint(Joint& joint) {
    if (joint.scene) return;
    auto entry = std::make_unique<JointSlot>();
    entry->joint = &joint;
    // No constraint yet: SyncJoints makes it once the bodies are ready.
    joints.push_back(std::move(entry));
    joint.scene = this;
}

void PhysicsScene::RemoveJoint(Joint& joint) {
    if (joint.scene != this) return;
    joint.scene = nullptr;
    const auto it = std::find_if(joints.begin(), joints.end(), [&joint](const auto& j) { return j->joint == &joint; });
    if (it == joints.end()) return;
    DestroyConstraint(**it);
    joints.erase(it);
}

Body* PhysicsScene::BodyOf(const SceneObject& object) const {
    const ObjectSlot* slot = FindSlot(object);
    return slot && slot->body ? slot->body->body : nullptr;
}

// --- Simulation ---

void PhysicsScene::Sync() {
    // Must come first: dropped slots have a null object, which the loop below dereferences.
    RemoveDroppedSlots();
    BuildNewSlotsInBatch();
    PoseCache parents;
    for (const auto& owned : slots) {
        ObjectSlot& slot = *owned;
        const Transform& transform = slot.object->transform;
        slot.poseRead = !slot.poseKnown || transform.MovedSinceSeen();
        if (slot.poseRead) slot.pose = ReadPose(transform, parents);
        slot.poseKnown = true;
        if (NeedsRebuild(slot)) Rebuild(slot);
        Place(slot);
    }
    // Only after every slot has looked: seeing a pose sees its ancestors',
    // whose own slots may come later in the list.
    for (const auto& owned : slots) {
        if (owned->poseRead) owned->object->transform.MarkSeen();
    }
    // Joints come last because a new constraint takes its rest pose from bodies already placed.
    SyncJoints();
}

void PhysicsScene::Step(float dt) {
    // Written this way round to turn away NaN as well as zero and negative steps.
    if (!(dt > 0)) return;
    Sync();
    ApplyPushes(dt);
    // Exactly one step of dt: no sub-steps, no interpolation.
    dynamics->stepSimulation(dt, 0);
    CheckBrokenJoints();
    WriteBack();
    // Comes after WriteBack, which has moved the triggers along with their bodies; the pairs are
    // found before the first one is delivered.
    DeliverTriggerEnters(FindNewTriggerPairs());
}

void PhysicsScene::SetGravity(const Vec3& value) {
    gravity = value;
    dynamics->setGravity(ToBt(value));
}

int PhysicsScene::VolumeCount() const {
    int count = 0;
    for (const auto& slot : slots) {
        // Only built slots count, so volumes still waiting for Sync to build them are left out.
        if (slot->built) count += static_cast<int>(slot->volumes.size());
    }
    return count;
}

int PhysicsScene::BodyCount() const {
    int count = 0;
    for (const auto& slot : slots) count += slot->Moving() ? 1 : 0;
    return count;
}

}  // namespace engine::detail
