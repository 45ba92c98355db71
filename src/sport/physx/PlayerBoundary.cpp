/*
 * Makes the wall static and gives it the filter that pairs with PLAYER_MASK, which in turn names
 * this group.
 */
#include "sport/physx/PlayerBoundary.h"

#include "sport/physx/CollisionConstants.h"

namespace sport {

void PlayerBoundary::defineBody() { setBodyType(platform::BodyType::STATIC); }

void PlayerBoundary::createFilter() {
    body()->setShapeFilters({.collisionGroup = CollisionConstants::PLAYER_BOUNDARY_GROUP,
                             .collisionMask = CollisionConstants::PLAYER_BOUNDARY_MASK});
}

} // namespace sport
