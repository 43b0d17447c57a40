// Attacks that take effect at once: aiming, bullets and blows, and blasts.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_hands.h"

namespace tw::vell {

// The first shootable thing along the angle, and the slope to it.
inline Aim P_AutoAimSlope(const MapObject& shooter, Angle angle, Fixed range) {
  return P_AimAlong(shooter, angle, range);
}

// Looks ahead, then a little to the left and to the right. Level and straight on without a target.
SweptAim P_AimForPlayer(const MapObject& body);

void P_FireHitscan(MapObject& shooter, Angle angle, Fixed range, Fixed slope, int32_t damage);

// The damage falls off by one per unit. `source` gets the blame.
void P_BlastDamage(MapObject& spot, MapObject* source, int32_t damage);

void P_SpawnBulletPuff(const Position& at);
void P_SpawnBloodSplat(const Position& at, int32_t damage);

}  // namespace tw::vell
