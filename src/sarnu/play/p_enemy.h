// How monsters look for what they fight, chase it and judge their reach.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

inline constexpr Fixed kMeleeReach = 64_units;
inline constexpr Fixed kLungeReach = 128_units;

// One step in the monster's direction of travel; true when it moved or floated.
bool P_StepMonster(MapObject& self);
// A step that, when it succeeds, also draws a new count of steps before the next turn. A monster
// thrown by a blast does not step, and that counts as a success.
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
// Beyond melee reach, but no farther than twice it.
bool P_InLungeReach(const MapObject& self);
bool P_WantsMissile(MapObject& self);

// One step of a thing going into or coming out of the ground. True once it is all the way.
bool P_SinkIntoFloor(MapObject& self);
bool P_RiseFromFloor(MapObject& self);

// The pieces of a chase, in the order that A_Pursue runs them, for the monsters whose chase
// leaves some out. Each that can end the chase is true when it did.
//
// Counts down the reaction time and the threshold, hurries at the hardest skill, turns toward the
// direction of travel, looks for a new target when the old one is gone, and after an attack
// chooses a new direction.
bool P_BeginChase(MapObject& self);
// Enters `melee` with the attack sound when the target is in reach.
bool P_ChaseMelee(MapObject& self, State melee);
bool P_ChaseMissile(MapObject& self);
// In a network game, a monster that may change targets and cannot see its own looks around.
bool P_ChaseRetarget(MapObject& self);
// Counts down the steps in this direction; turns when they run out or the way is blocked.
void P_ChaseStep(MapObject& self);

}  // namespace tw::sarnu
