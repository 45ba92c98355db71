/*
 * Puts the shapes in the terrain group, whose mask names figures and ball.
 */
#include "sport/physx/Terrain.h"

#include "sport/physx/CollisionConstants.h"

namespace sport {

void Terrain::createFilter() {
    body()->setShapeFilters(
        {.collisionGroup = CollisionConstants::TERRAIN_GROUP, .collisionMask = CollisionConstants::TERRAIN_MASK});
}

} // namespace sport
