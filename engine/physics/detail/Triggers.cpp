#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/detail/Overlap.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine::detail {

namespace {

// The volumes a broadphase entry stands for: its own, or every part of a body.
void VolumesOf(const btCollisionObject& object, std::vector<const VolumeSlot*>& out) {
    out.clear();
    if (object.getUserIndex() == USER_VOLUME) {
        out.push_back(static_cast<const VolumeSlot*>(object.getUserPointer()));
    } else if (object.getUserIndex() == USER_BODY) {
        const auto* slot = static_cast<const ObjectSlot*>(object.getUserPointer());
        out.assign(slot->parts.begin(), slot->parts.end());
    }
}

bool Present(const SceneObject* object) {
    return object && object->ActiveInHierarchy() && !object->IsDestroying();
}

// Calls OnTriggerEnter(other) on the enabled components of `to`, as long as
// both objects stay present; callbacks may add, remove or switch anything.
void Deliver(const ObjectRef& to, const ObjectRef& other) {
    SceneObject* target = to.Get();
    if (!Present(target) || !Present(other.Get())) return;
    std::vector<Ref<Component>> listeners;
    listeners.reserve(target->Components().size());
    for (const auto& c : target->Components()) listeners.emplace_back(c.get());
    for (const Ref<Component>& ref : listeners) {
        SceneObject* source = other.Get();
        if (!Present(to.Get()) || !Present(source)) return;
        Component* listener = ref.Get();
        if (listener && listener->IsActiveAndEnabled()) listener->OnTriggerEnter(*source);
    }
}

}  // namespace

std::vector<VolumePair> PhysicsScene::FindNewTriggerPairs() {
    // The step moved the bodies after Bullet last paired bounds; pair them again
    // where they stand now. Only pairs with a trigger in them are tested.
    dynamics->updateAabbs();
    dynamics->computeOverlappingPairs();
    found.clear();
    btOverlappingPairCache* cache = broadphase->getOverlappingPairCache();
    const int count = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < count; ++i) {
        const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        // Only trigger objects lack a contact response.
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        VolumesOf(*a, left);
        VolumesOf(*b, right);
        for (const VolumeSlot* x : left) {
            for (const VolumeSlot* y : right) {
                if (x->owner == y->owner || (!x->built.isTrigger && !y->built.isTrigger)) continue;
                if (!Overlaps(PlacedShapeOf(*x), PlacedShapeOf(*y))) continue;
                found.push_back(VolumePair{std::min(x->id, y->id), std::max(x->id, y->id)});
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<VolumePair> entered;
    std::set_difference(found.begin(), found.end(), touching.begin(), touching.end(), std::back_inserter(entered));
    // The old list's memory serves the next step.
    std::swap(touching, found);
    return entered;
}

void PhysicsScene::DeliverTriggerEnters(const std::vector<VolumePair>& pairs) {
    if (pairs.empty()) return;
    // Resolved to objects first: callbacks may take volumes out of the simulation.
    std::vector<std::pair<ObjectRef, ObjectRef>> deliveries;
    deliveries.reserve(pairs.size());
    for (const VolumePair& pair : pairs) {
        const VolumeSlot* first = volumeById.at(pair.first);
        const VolumeSlot* second = volumeById.at(pair.second);
        deliveries.emplace_back(first->owner->object, second->owner->object);
    }
    for (const auto& [first, second] : deliveries) {
        Deliver(first, second);
        Deliver(second, first);
    }
}

}  // namespace engine::detail
