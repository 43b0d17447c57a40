// What the other areas ask of the monster code: who hears a noise, reach and the urge to fire, and
// walking a step.
#pragma once

#include "quarle/play/p_mobj.h"

namespace tw::quarle {

inline constexpr Fixed kMonsterFloatSpeed = 5_units;

// A blow wakes an unalerted monster, and the acolytes of its sector that see the puncher or it.
void P_AlertByPunch(MapObject& puncher, MapObject& punchee);

// Each is false without a target.
bool P_InMeleeReach(const MapObject& self);
bool P_InLeapRange(const MapObject& self);
// Makes a random draw once the target is in sight, unless the monster was just hurt or is slow
// to react.
bool P_WantsMissile(MapObject& self);

// One step along the walking direction. A floater that is blocked rises or sinks instead, and a
// walker tries the special lines that stopped it. Any direction but the eight and none is fatal.
bool P_StepMonster(MapObject& self);
// The same, and the next few steps go the same way.
bool P_TryStep(MapObject& self);

// Without a target the monster goes back to its spawn state.
void P_ChooseChaseDir(MapObject& self);
void P_ChooseRandomDir(MapObject& self);

// An ally takes on its owner's target or what lies ahead; any other monster looks for a player.
// True when the monster has a target.
bool P_SeekPlayerTarget(MapObject& self, bool all_around);

// The player whose body an ally fights beside. An allegiance that names no player with a body
// means the first player.
MapObject* P_OwnerOf(const MapObject& ally);

void P_AddThrust(MapObject& self, Angle angle, Fixed force);

// Where the entity last came out of its pod: its shards appear there. Each level starts without
// one, so that what a game does never depends on what the program did before it.
inline Position entity_spawn;

}  // namespace tw::quarle
