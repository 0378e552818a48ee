#pragma once
// The world's physics simulation, on Bullet. Physics(world) makes it on first
// use; the volumes, bodies and joints of the world's objects register with it
// by themselves. Each fixed step (FramePhase::PhysicsStep, after FixedUpdate):
//   1. volumes, bodies and joints switched on since the last step come in, and
//      edited settings (sizes, isTrigger, mass, isKinematic...) take effect;
//   2. static volumes and kinematic bodies take their objects' world poses,
//      and a dynamic body whose Transform was moved by hand is teleported;
//   3. gathered pushes are applied and drag slows the bodies;
//   4. the simulation advances by exactly one step of dt;
//   5. dynamic bodies write their poses back to their Transforms;
//   6. trigger overlaps are found, and each pair that began to overlap calls
//      OnTriggerEnter(other) on the components of both objects.
//
// Trigger rules:
//   - a pair counts when at least one of its two volumes is a trigger, they
//     are on different objects, and at least one of the objects has a Body
//     (kinematic will do): static scenery never reports against static
//     scenery;
//   - volumes touching or overlapping count; a pair reports once, and again
//     only after it has been apart (or out of the simulation) for a step;
//   - volumes are ranked by when they first entered the simulation; new
//     pairs are delivered by the rank of their older volume, then of the
//     other, and within a pair the older volume's object hears first. Every
//     enabled component of the object is called, in component order;
//   - an object that is gone, inactive or marked for destruction when its
//     turn comes is skipped, and so is any pair naming it. Pairs found in a
//     step are still delivered when a callback switches one of their volumes
//     off meanwhile: they overlapped when the step ran.
//
// Same inputs give the same results: one thread, no sub-steps, and every
// list the simulation sees is kept in registration order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Volume;

namespace detail {
class PhysicsScene;
}

// A layer mask with every layer (SceneObject::layer, 0 to 31) set.
constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;

// Default gravity, metres per second squared.
constexpr Vec3 DEFAULT_GRAVITY{0, -9.81f, 0};

// The mask bit of one layer (0 for a layer outside 0 to 31).
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

class PhysicsWorld : public FrameSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    // Runs Step(dt) at FramePhase::PhysicsStep.
    void Tick(FramePhase phase, float dt) override;
    // One step of dt seconds (the fixed step), as described above.
    void Step(float dt);

    Vec3 Gravity() const;
    // Metres per second squared; applies to every body with useGravity.
    void SetGravity(const Vec3& gravity);

    // Volumes touching or inside the sphere whose objects' layers are in
    // `layerMask`, each once, by rank (see above). Sees the scene as it is
    // now (Transforms and switches included), not as of the last step.
    std::vector<Volume*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = ALL_LAYERS,
                                       bool includeTriggers = true);

    // Volumes and bodies in the simulation (after the last step or query).
    int VolumeCount() const;
    int BodyCount() const;

    // The Bullet side; for the components of this module only.
    detail::PhysicsScene& Scene() { return *scene; }

private:
    std::unique_ptr<detail::PhysicsScene> scene;
};

// The world's physics, made (and owned by the world) on first use.
PhysicsWorld& Physics(World& world);

}  // namespace engine
