// Whether a thing fits somewhere, and moving it there. The heights and lines that a test finds are
// left in `probe`.
#pragma once

#include "vell/play/p_mobj.h"

namespace tw::vell {

inline constexpr Fixed kMaxStepHeight = 24_units;

// Not a pure test: missiles and charges hit what they touch, and players pick it up.
bool P_PositionCheck(MapObject& self, Fixed x, Fixed y);

// Moves the thing if it fits and can get there, and sets off the lines that it crosses.
bool P_AttemptMove(MapObject& self, Fixed x, Fixed y);

// Ignores lines and kills whatever stands there. False when the thing may not do that.
bool P_TeleportPosition(MapObject& self, Fixed x, Fixed y);

// What a moved floor or ceiling does to a thing near it.
void P_CrushCheck(MapObject& thing);

}  // namespace tw::vell
