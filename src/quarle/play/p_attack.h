// Attacks that take effect at once: aiming, bullets and blows, and blasts.
#pragma once

#include "quarle/play/p_mobj.h"
#include "world/p_shot.h"

namespace tw::quarle {

inline constexpr Fixed kAutoAimRange = 1024_units;
inline constexpr Fixed kDaggerRange = 80_units;
// A shot of exactly this range is an energy bolt, which vaporises what it kills.
inline constexpr Fixed kSearingRange = 2112_units;

// The first shootable thing along the angle. Without one, a player aims where it looks.
Aim P_AimSlope(const MapObject& shooter, Angle angle, Fixed range);

struct SweptAim {
  MapObject* target;
  Angle angle;  // The facing, when there is no target.
  Fixed slope;
};

// Aims ahead, then a little to the left and to the right.
SweptAim P_SweepAim(const MapObject& shooter, Fixed range);

// The same, and makes what it finds the shooter's target.
SweptAim P_AimForTarget(MapObject& shooter);

// Without damage it only sets off the lines that it hits.
void P_HitscanAttack(MapObject& shooter, Angle angle, Fixed range, Fixed slope, int32_t damage);

// The damage falls off by one per unit. `source` gets the blame.
void P_BlastDamage(MapObject& spot, MapObject* source, int32_t damage);

// Defined with the object code.
void P_CreatePuff(const Position& at);

// Uses the first special line ahead, from whichever side the user stands on. A wall before any
// makes the user grunt.
void P_SearchUseLine(MapObject& user);

}  // namespace tw::quarle
