// Whether a thing fits somewhere, and moving it there. The heights and lines that a test finds are
// left in `probe`.
#pragma once

#include "quarle/play/p_mobj.h"

namespace tw::quarle {

inline constexpr Fixed kMaxStepHeight = 16_units;

inline constexpr LineFlag kLineCanBeJumped{0x200};
inline constexpr LineFlag kLineBlocksFloaters{0x400};

// Not a pure test: missiles hit what they touch, and players pick it up.
bool P_TestPosition(MapObject& self, Fixed x, Fixed y);

// Moves the thing if it fits and can get there, and sets off the lines that it crosses.
bool P_AttemptMove(MapObject& self, Fixed x, Fixed y);

// Takes the thing to the height unless another thing is in the way there.
bool P_TestZPosition(MapObject& self, Fixed z);

// Ignores lines and lands on the floor. If the thing or whoever stands there is a player, that one
// dies; otherwise the move fails.
bool P_TeleportTo(MapObject& self, Fixed x, Fixed y);

// What a moved floor or ceiling does to a thing near it. False ends the walk of its block.
bool P_CrushContact(MapObject& thing);

}  // namespace tw::quarle
