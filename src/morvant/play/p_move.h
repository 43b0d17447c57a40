// Whether a thing fits somewhere, and moving it there, over and under other things when it flies.
// The heights and lines that a test finds are left in `probe`.
#pragma once

#include "morvant/play/p_mobj.h"

namespace tw::morvant {

inline constexpr Fixed kMaxStepHeight = 24_units;

// Not a pure test: missiles, rippers and charges hit what they touch, and players pick it up.
bool P_PositionCheck(MapObject& self, Fixed x, Fixed y);

// Moves the thing if it fits and can get there, and sets off the lines that it crosses. A missile
// that is stopped sets off the gun specials of the lines it touched.
bool P_AttemptMove(MapObject& self, Fixed x, Fixed y);

// A thing whose feet sink into liquids shows whether it stands in one now.
void P_ClipFeet(MapObject& self);

// Whether it fits where it is, without picking anything up.
bool P_TestThingPosition(MapObject& self);

// The solid thing that it would land on within a tic, if any. The thing itself is left as it was.
MapObject* P_CheckStandOn(MapObject& self);

// One tic of rising and falling, as the object thinker would do it.
void P_SimulateHeightMove(MapObject& self);

// Ignores lines and, for a thing that may, kills whatever stands there. False when it is refused.
bool P_TeleportPosition(MapObject& self, Fixed x, Fixed y);

// What a moved floor or ceiling does to a thing near it.
void P_CrushCheck(MapObject& thing);

}  // namespace tw::morvant
