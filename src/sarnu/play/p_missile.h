// Launching, steering and bursting missiles. A launcher returns null when its missile burst at
// once, or when it is to aim at a destination and there is none.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// The missile that P_LaunchPlayerMissile fired last.
inline Ref<MapObject> last_player_missile;

MapObject* P_LaunchMissile(MapObject& source, const MapObject* destination, Thing type);
// Flies parallel to the line from the source to the destination.
MapObject* P_LaunchMissileFromPoint(const Position& from, MapObject& source,
                                    const MapObject* destination, Thing type);
// Flies from the point itself at the destination's middle.
MapObject* P_LaunchBossMissile(const Position& from, MapObject& source,
                               const MapObject* destination, Thing type);
MapObject* P_LaunchMissileAtAngle(MapObject& source, Thing type, Angle angle, Fixed vz);
// From the source's feet, without a sound.
MapObject* P_LaunchMissileAtAngleSpeed(MapObject& source, Thing type, Angle angle, Fixed vz,
                                       Fixed speed);

// These aim by themselves, or follow the player's look when there is nothing to aim at.
MapObject* P_LaunchPlayerMissile(MapObject& body, Thing type);
MapObject* P_LaunchPlayerMissileAtAngle(MapObject& body, Thing type, Angle angle);
MapObject* P_LaunchPlayerMissileFrom(MapObject& body, const Position& feet, Thing type,
                                     Angle angle);

// Half a tic of flight. False when that was blocked, and the missile has burst.
bool P_TryMissileStart(MapObject& missile);

void P_BurstMissile(MapObject& missile);

// Whole tics, at least one.
int32_t P_TravelTime(const Position& from, const Position& to, Fixed speed);

struct Turn {
  bool leftward;
  Angle size;
};

Turn P_AngleTowardMobj(const MapObject& source, const Position& target);

// Turns all the way up to `threshold`, else half the way but no more than `max_turn`, and flies on
// at its type's speed.
void P_SteerToward(MapObject& self, const Position& goal, Angle threshold, Angle max_turn);

// Steers toward link1. False when that is empty or no longer shootable.
bool P_HomeOnTarget(MapObject& missile, Angle threshold, Angle max_turn);

}  // namespace tw::sarnu
