#pragma once
// Internal to engine/physics: the Bullet side of a PhysicsWorld. Every object
// with registered physics components has one slot, and slots are kept in
// registration order, which is the order Bullet sees everything in.
// Registering and unregistering never build anything: removal takes the
// slot's Bullet objects out at once (so nothing points at a component that is
// going), and Sync() rebuilds dirty or edited slots before every step and
// query.
//
// Members are implemented by concern:
//   PhysicsScene.cpp   registration, Sync and Step
//   Broadphase.cpp     Bullet's broadphase, taking new objects in batches
//   SlotBuilder.cpp    shapes, collision objects and rigid bodies
//   Motion.cpp         poses in and out, pushes and drag
//   Joints.cpp         constraints
//   Triggers.cpp       trigger overlaps and their callbacks
//   Queries.cpp        OverlapSphere
// with Pose.h (reading the scene graph) and Overlap.h (exact overlap tests).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Volume.h"
#include "engine/physics/detail/Broadphase.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/Pose.h"

namespace engine {
class World;
}

namespace engine::detail {

struct ObjectSlot;

// What a volume's shape and collision object were built from.
struct VolumeKey {
    VolumeShape shape = VolumeShape::Box;
    Vec3 center{0, 0, 0};
    // Box edge lengths, or the sphere's radius in x.
    Vec3 size{0, 0, 0};
    Vec3 scale{1, 1, 1};
    bool isTrigger = false;
    bool operator==(const VolumeKey& o) const;
};

// What a rigid body was set up from (drag is applied by hand each step).
struct BodyKey {
    float mass = 0;
    bool isKinematic = false;
    bool useGravity = true;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;
    bool operator==(const BodyKey& o) const;
};

struct VolumeSlot {
    Volume* volume = nullptr;
    ObjectSlot* owner = nullptr;
    // The volume's id (Volume::volumeId).
    uint32_t id = 0;
    VolumeKey built;
    std::unique_ptr<btCollisionShape> shape;
    // Its own collision object: static scenery and every trigger. A solid
    // volume of a body has none; it is a child of the body's compound shape.
    std::unique_ptr<btCollisionObject> object;
};

struct BodySlot {
    Body* body = nullptr;
    BodyKey built;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    // The object's pose after the body last wrote or took it; a different
    // pose at the next step means the Transform was moved by hand.
    Pose synced;
    // The velocities last written to the component, to notice edits.
    Vec3 writtenVelocity{0, 0, 0};
    Vec3 writtenAngular{0, 0, 0};
    bool inWorld = false;
    // Placed at its object's pose since it was (re)built.
    bool placed = false;
    // Awake after the last step: its pose still needs writing back.
    bool wasActive = true;
};

struct ObjectSlot {
    SceneObject* object = nullptr;
    // Ordered by volume id.
    std::vector<std::unique_ptr<VolumeSlot>> volumes;
    std::unique_ptr<BodySlot> body;
    // The body's solid volumes, in the order of its compound's children (a
    // single centred volume is the body's shape itself, without a compound).
    std::vector<VolumeSlot*> parts;
    // Read at the last Sync that found the object moved; `poseRead` in this Sync.
    Pose pose;
    bool poseKnown = false;
    bool poseRead = false;
    // The pose the slot's own collision objects were last put at.
    Pose placedPose;
    bool built = false;
    bool placedValid = false;

    bool Moving() const { return body && body->inWorld; }
    bool Dynamic() const { return Moving() && !body->body->isKinematic; }
};

struct JointSlot {
    Joint* joint = nullptr;
    // What the constraint was made from.
    JointDef built;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    // Said once that the joint's object has no body.
    bool warned = false;
};

// Two volumes by id, the older first.
struct VolumePair {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const VolumePair& o) const { return first == o.first && second == o.second; }
    bool operator<(const VolumePair& o) const {
        return first != o.first ? first < o.first : second < o.second;
    }
};

// Tags stored in btCollisionObject::getUserIndex to tell what its user pointer is.
constexpr int USER_VOLUME = 1;  // a VolumeSlot
constexpr int USER_BODY = 2;    // an ObjectSlot with a body

// Broadphase groups: static scenery pairs only with what moves.
constexpr int GROUP_STATIC = 1 << 6;
constexpr int GROUP_MOVING = 1 << 7;

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // --- Registration (PhysicsScene.cpp) ---
    void AddVolume(Volume& volume);
    void RemoveVolume(Volume& volume);
    void AddBody(Body& body);
    void RemoveBody(Body& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    // The registered body on `object`, or nullptr.
    Body* BodyOf(const SceneObject& object) const;

    // --- Simulation (PhysicsScene.cpp) ---
    // Brings Bullet up to date with the components and the scene graph.
    void Sync();
    void Step(float dt);
    Vec3 Gravity() const { return gravity; }
    void SetGravity(const Vec3& value);
    int VolumeCount() const;
    int BodyCount() const;

    // --- Queries (Queries.cpp) ---
    std::vector<Volume*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, bool includeTriggers);

private:
    ObjectSlot& SlotFor(SceneObject& object);
    ObjectSlot* FindSlot(const SceneObject& object) const;
    void DropIfEmpty(ObjectSlot& slot);
    void RemoveDroppedSlots();

    // --- Building (SlotBuilder.cpp) ---
    bool NeedsRebuild(const ObjectSlot& slot) const;
    // Takes every Bullet object of the slot out of the world and frees its
    // shapes; a body keeps its btRigidBody (joints point at it).
    void TearDown(ObjectSlot& slot);
    void Rebuild(ObjectSlot& slot);
    // Builds every slot that is not built in one broadphase batch, when
    // enough volumes came in since the last Sync for it to pay.
    void BuildNewSlotsInBatch();
    void BuildVolumeObject(VolumeSlot& volume, bool moving);
    void SetUpRigidBody(ObjectSlot& slot);
    void DestroyRigidBody(ObjectSlot& slot);

    // --- Motion (Motion.cpp) ---
    // Puts static volumes and kinematic bodies at their objects' poses and
    // teleports dynamic bodies whose Transforms were moved by hand.
    void Place(ObjectSlot& slot);
    void PlaceOwnObjects(ObjectSlot& slot, const Pose& pose);
    // Bodies asleep near something solid that moves, appears or goes would
    // otherwise hang in the air or stay inside it.
    void WakeBodiesAround(const btCollisionObject& object);
    void ApplyPushes(float dt);
    void ApplyPushes(BodySlot& body, float dt);
    void WriteBack();

    // --- Joints (Joints.cpp) ---
    void SyncJoints();
    void MakeConstraint(JointSlot& joint, btRigidBody& a, btRigidBody* b);
    void DestroyConstraint(JointSlot& joint);
    void DropConstraintsOf(const btRigidBody& rigid);
    void CheckBrokenJoints();

    // --- Triggers (Triggers.cpp) ---
    // Finds the pairs overlapping now; returns those that were not before.
    std::vector<VolumePair> FindNewTriggerPairs();
    void DeliverTriggerEnters(const std::vector<VolumePair>& pairs);

    World& world;
    Vec3 gravity;

    // Bullet, in the order it is built (and freed in reverse).
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<Broadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    // Stands in for the shape of a body without solid volumes.
    std::unique_ptr<btEmptyShape> emptyShape;

    // In registration order. A slot left empty stays (without its object)
    // until the next Sync drops all such at once.
    std::vector<std::unique_ptr<ObjectSlot>> slots;
    bool slotsDropped = false;
    // Volumes registered since the last Sync.
    size_t volumesAdded = 0;
    std::unordered_map<const SceneObject*, ObjectSlot*> slotOf;
    std::vector<std::unique_ptr<JointSlot>> joints;
    // Trigger pairs overlapping after the last step, sorted; and the lists
    // the next step finds them with, kept to reuse their memory.
    std::vector<VolumePair> touching;
    std::vector<VolumePair> found;
    std::vector<const VolumeSlot*> left;
    std::vector<const VolumeSlot*> right;
    // Volume ids per registered volume, to map pairs back to volumes.
    std::unordered_map<uint32_t, VolumeSlot*> volumeById;
    uint32_t nextVolumeId = 1;
};

}  // namespace engine::detail
