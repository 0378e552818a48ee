#include "engine/physics/detail/Broadphase.h"

namespace engine::detail {

namespace {

// Bullet's stage lists: doubly linked through links[0] (previous) and links[1] (next).
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) {
        proxy.links[0]->links[1] = proxy.links[1];
    } else {
        list = proxy.links[1];
    }
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

void LinkFirst(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}

// The index whose `bits` low bits are those of `i` reversed: visiting 0, 1, 2...
// through it goes first to the middle of a row, then to the quarters and so
// on, which is the order that keeps a tree built from the row balanced.
size_t Reversed(size_t i, int bits) {
    size_t out = 0;
    for (int b = 0; b < bits; ++b) {
        out = (out << 1) | (i & 1);
        i >>= 1;
    }
    return out;
}

bool IsPending(const btBroadphaseProxy* proxy) { return !static_cast<const btDbvtProxy*>(proxy)->leaf; }

}  // namespace

void Broadphase::BeginBatch() { batching = true; }

void Broadphase::EndBatch() {
    Flush();
    batching = false;
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
    if (!batching) {
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                             collisionFilterMask, dispatcher);
    }
    // Made as Bullet makes it (id, stage, bounds) but without pairing it, and
    // taken out of the tree again until the batch ends.
    const bool deferred = m_deferedcollide;
    m_deferedcollide = true;
    auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    m_deferedcollide = deferred;
    m_sets[0].remove(proxy->leaf);
    proxy->leaf = nullptr;
    pending.push_back(proxy);
    return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    if (IsPending(proxy)) Flush();
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
    if (IsPending(proxy)) Flush();
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    Flush();
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void Broadphase::Flush() {
    if (pending.empty()) return;
    // Bounds as btCollisionWorld::updateSingleAabb sets them (grown by the
    // contact threshold), so that placing the object where it was made leaves
    // the broadphase alone and a static one stays at rest.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    int bits = 0;
    while ((size_t{1} << bits) < pending.size()) ++bits;
    for (size_t i = 0; i < (size_t{1} << bits); ++i) {
        const size_t at = Reversed(i, bits);
        if (at >= pending.size()) continue;
        btDbvtProxy& proxy = *pending[at];
        proxy.m_aabbMin -= threshold;
        proxy.m_aabbMax += threshold;
        const btDbvtVolume bounds = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
        if (static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticObject()) {
            Unlink(proxy, m_stageRoots[proxy.stage]);
            LinkFirst(proxy, m_stageRoots[STAGECOUNT]);
            proxy.stage = STAGECOUNT;
            proxy.leaf = m_sets[1].insert(bounds, &proxy);
        } else {
            proxy.leaf = m_sets[0].insert(bounds, &proxy);
        }
    }
    for (btDbvtProxy* proxy : pending) PairWithTrees(*proxy);
    pending.clear();
}

void Broadphase::PairWithTrees(btDbvtProxy& proxy) {
    struct Pairer : btDbvt::ICollide {
        Broadphase* owner = nullptr;
        btDbvtProxy* proxy = nullptr;
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btDbvtProxy*>(leaf->data);
            // Each pairs with what was made before it, as it would one by one.
            if (other->m_uniqueId >= proxy->m_uniqueId) return;
            owner->m_paircache->addOverlappingPair(proxy, other);
            ++owner->m_newpairs;
        }
    } pairer;
    pairer.owner = this;
    pairer.proxy = &proxy;
    for (btDbvt& tree : m_sets) tree.collideTV(tree.m_root, proxy.leaf->volume, pairer);
}

}  // namespace engine::detail
