#pragma once
// Internal to engine/physics: Bullet's two-tree broadphase, able to take a
// batch of new objects at once.
//
// Added one by one, proxies go down Bullet's tree of moving things and are
// paired against both trees at once; objects laid out in a row (planks along
// a track) then make the tree a chain, so that thousands of them cost a time
// quadratic in their number, at their first step and again at their removal.
// Between BeginBatch() and EndBatch() new proxies are only collected; the end
// puts them into the trees in an order that keeps the trees balanced (static
// ones straight into the tree of things at rest, where Bullet would move them
// after two passes anyway) and then pairs each of them, in the order they
// were made, with everything it overlaps. The pairs found are the same as one
// by one; the trees' shapes differ, and with them the order in which pairs
// are found, which Bullet's contact solving follows.
//
// While a batch is open its proxies are not in the trees yet: tree queries
// (aabbTest) do not see them, and moving or removing one closes the batch
// early (correct, just no longer batched).
#include <vector>

#include "engine/physics/detail/Bullet.h"

namespace engine::detail {

class Broadphase : public btDbvtBroadphase {
public:
    void BeginBatch();
    void EndBatch();
    bool Batching() const { return batching; }

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;

private:
    // Puts the collected proxies into the trees and pairs them.
    void Flush();
    void PairWithTrees(btDbvtProxy& proxy);

    bool batching = false;
    // Made during the batch, in the order they were made.
    std::vector<btDbvtProxy*> pending;
};

}  // namespace engine::detail
