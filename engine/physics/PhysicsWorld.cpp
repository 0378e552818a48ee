/*
 * Forwards the public physics interface to a PhysicsScene, which holds the simulation, so users of
 * the header need not see its details. Tick reacts to the physics phase alone, and Physics finds
 * or creates the one system per world.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : scene(std::make_unique<detail::PhysicsScene>(world)) {}

// Defined here because unique_ptr needs the complete PhysicsScene type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Tick(FramePhase phase, float dt) {
    if (phase == FramePhase::PhysicsStep) Step(dt);
}

void PhysicsWorld::Step(float dt) { scene->Step(dt); }

Vec3 PhysicsWorld::Gravity() const { return scene->Gravity(); }

void PhysicsWorld::SetGravity(const Vec3& gravity) { scene->SetGravity(gravity); }

std::vector<Volume*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                 bool includeTriggers) {
    return scene->OverlapSphere(center, radius, layerMask, includeTriggers);
}

int PhysicsWorld::VolumeCount() const { return scene->VolumeCount(); }

int PhysicsWorld::BodyCount() const { return scene->BodyCount(); }

PhysicsWorld& Physics(World& world) {
    if (PhysicsWorld* found = world.FindSystem<PhysicsWorld>()) return *found;
    return world.Own(std::make_unique<PhysicsWorld>(world), {FramePhase::PhysicsStep});
}

}  // namespace engine
