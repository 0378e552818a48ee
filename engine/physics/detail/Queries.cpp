/*
 * Answers sphere queries against the simulated volumes in three passes: the broadphase gathers
 * candidates by bounds, layer and trigger filters with an exact test thin them, and a sort by id
 * fixes the order of the result.
 */
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Overlap.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

std::vector<Volume*> PhysicsScene::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                 bool includeTriggers) {
    // Edits since the last step must reach Bullet first; the built keys and bounds read below are
    // then current.
    Sync();
    PlacedShape probe;
    probe.sphere = true;
    // A negative radius counts as zero, so the bounds below never turn inside out.
    probe.radius = std::max(radius, 0.0f);
    probe.world = btTransform(btQuaternion::getIdentity(), ToBt(center));

    // Candidates by bounds, then the exact test the triggers use.
    struct Candidates : btBroadphaseAabbCallback {
        std::vector<const VolumeSlot*> volumes;
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == USER_VOLUME) {
                volumes.push_back(static_cast<const VolumeSlot*>(object->getUserPointer()));
            } else if (object->getUserIndex() == USER_BODY) {
                const auto* slot = static_cast<const ObjectSlot*>(object->getUserPointer());
                // Parts hold only a body's solid volumes; its triggers have objects of their own
                // and arrive through the branch above.
                volumes.insert(volumes.end(), slot->parts.begin(), slot->parts.end());
            }
            return true;
        }
    } candidates;
    const btVector3 reach(probe.radius, probe.radius, probe.radius);
    // The box reaches past the sphere: with radius 2, its corner lies about 3.46 from the centre,
    // so a hit here may still fail the exact test.
    broadphase->aabbTest(probe.world.getOrigin() - reach, probe.world.getOrigin() + reach, candidates);

    std::vector<const VolumeSlot*> hits;
    for (const VolumeSlot* volume : candidates.volumes) {
        if (!(LayerBit(volume->volume->GameObject().layer) & layerMask)) continue;
        if (volume->built.isTrigger && !includeTriggers) continue;
        if (Overlaps(probe, PlacedShapeOf(*volume))) hits.push_back(volume);
    }
    std::sort(hits.begin(), hits.end(), [](const VolumeSlot* a, const VolumeSlot* b) { return a->id < b->id; });
    std::vector<Volume*> found;
    for (const VolumeSlot* hit : hits) found.push_back(hit->volume);
    return found;
}

}  // namespace engine::detail
