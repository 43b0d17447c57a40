// Whether an object fits somewhere, and moving it there. The details of the last test are in the
// shared `probe`.
#pragma once

#include "sarnu/play/p_mobj.h"
#include "world/p_probe.h"

namespace tw::sarnu {

inline constexpr Fixed kMaxStepHeight = 24_units;

// The object that stopped the last test, if one did.
inline Ref<MapObject> blocking_mobj;

// Picks up items and lets missiles strike on the way.
bool P_TestPosition(MapObject& self, Fixed x, Fixed y);

// Moves if it may, and triggers the lines that it crosses or runs into.
bool P_AttemptMove(MapObject& self, Fixed x, Fixed y);

// Where it is now. Picks nothing up.
bool P_FitsAtPosition(MapObject& self);

// Ignores walls. What stands there is killed, or stops a mover that cannot stomp.
bool P_TeleportTo(MapObject& self, Fixed x, Fixed y);

// The solid object that its next vertical move would meet.
MapObject* P_FindThingUnder(MapObject& self);

// For an object near a sector whose floor or ceiling has moved.
void P_CrushContact(MapObject& thing);

// What stands in a rising spike is impaled, and the spike is bloodied.
void P_SpikeStomp(MapObject& spike);

// One tic of rising, falling, floating and flying, as if no other object were in the way.
void P_ProjectZMove(MapObject& self);

// Takes the floor and ceiling where it stands now; false when it no longer fits between them.
bool P_ClipToSector(MapObject& self);

// A thing that pushes or impacts lines sets off the one it ran into.
void P_PushLineSpecial(Line& line, LineSide side, MapObject& self);

// Runs P_CrushContact on everything near the sector; true when something shootable does not fit.
using tw::P_SectorHeightChanged;

}  // namespace tw::sarnu
