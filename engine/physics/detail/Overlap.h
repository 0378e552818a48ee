#pragma once
// Internal to engine/physics: whether two volumes touch or overlap, exactly,
// without contact points. Triggers need nothing more, and a separating-axis
// test is many times cheaper than Bullet's closest-point search.
#include "engine/physics/detail/Bullet.h"

namespace engine::detail {

struct VolumeSlot;

// A box (halfExtents) or a sphere (radius), placed in the world.
struct PlacedShape {
    bool sphere = false;
    btVector3 halfExtents{0, 0, 0};
    btScalar radius = 0;
    btTransform world;
};

// The volume as it stands now: on its own collision object or as a part of its body.
PlacedShape PlacedShapeOf(const VolumeSlot& volume);

// Touching counts as overlapping.
bool Overlaps(const PlacedShape& a, const PlacedShape& b);

}  // namespace engine::detail
