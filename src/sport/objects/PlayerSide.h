/*
 * Tells on which side a figure plays; QelPlayer mirrors left-side figures.
 */
#pragma once

namespace sport {

enum class PlayerSide { PLAYER_LEFT_SIDE = 0, PLAYER_RIGHT_SIDE = 1 };

} // namespace sport
