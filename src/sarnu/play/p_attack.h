// Aiming, instant hits and blasts, and the puffs and blood that they leave.
#pragma once

#include "sarnu/play/p_mobj.h"
#include "world/p_shot.h"

namespace tw::sarnu {

// What the last aim found. Puffs and the spirit rod read it long after; demos depend on that.
inline Ref<MapObject> aim_target;

// The slope to the first shootable thing along the angle, or 0 when there is none.
Fixed P_AimSlope(const MapObject& shooter, Angle angle, Fixed range);

struct Blow {
  Angle angle;
  Fixed range;
  Fixed slope;
  int32_t damage;
  Thing puff;
};

// True when it left a puff.
bool P_HitscanAttack(MapObject& shooter, const Blow& blow);

struct Blast {
  int32_t damage = 128;
  int32_t distance = 128;  // In whole units.
  bool hurts_source = true;
};

void P_BlastDamage(MapObject& spot, MapObject* source, const Blast& blast);

// The puff that a blow left last.
inline Ref<MapObject> last_puff;

// A puff of the type where a blow landed; its sound tells whether the last aim found a target.
void P_CreatePuff(const Position& at, Thing type);
// Both fly from the point; `victim` is what bleeds.
void P_CreateBloodSpray(const Position& at, MapObject& victim);
void P_CreateBloodDrop(const Position& at, MapObject& victim);
// Beside a missile that rips through things.
void P_CreateTrailBlood(const MapObject& missile);

// The first target that suits the seeker in a widening square of blocks around it, or null.
MapObject* P_SearchBlocksForTarget(MapObject& seeker, int32_t blocks);

}  // namespace tw::sarnu
