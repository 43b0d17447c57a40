// How monsters look for what they fight, chase it and judge their reach.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// One step in the monster's direction of travel; true when it moved or floated.
bool P_StepMonster(MapObject& self);
// A step that, when it succeeds, also draws a new count of steps before the next turn.
bool P_TryStep(MapObject& self);
// A new direction of travel toward the target. Fatal without a target.
void P_NewChaseDir(MapObject& self);
// Turns to the direction of travel.
void P_FaceMoveDir(MapObject& self);

// Each is true when it found a new target.
bool P_SeekPlayerTarget(MapObject& self, bool all_around);
bool P_SeekMonsterTarget(MapObject& self);

// Wakes the monsters that can hear the emitter, setting the target as what they heard.
void P_AlertByHearing(MapObject& target, MapObject& emitter);

bool P_InMeleeReach(const MapObject& self);
bool P_InLungeReach(const MapObject& self);
bool P_WantsMissile(MapObject& self);

// One step of a thing going into or coming out of the ground. True once it is all the way.
bool P_SinkIntoFloor(MapObject& self);
bool P_RiseFromFloor(MapObject& self);

}  // namespace tw::sarnu
