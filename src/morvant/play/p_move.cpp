/*
 * Decides whether a thing fits at a spot and moves it there. A check starts a probe at the spot,
 * then passes nearby things and after them lines to contact callbacks, which return true to go on
 * and false to refuse. Heights and touched special lines gather in the shared `probe`, which
 * P_AttemptMove judges before it commits the move and sets off crossed lines. Contacts can deal
 * damage or collect items, so even a refused check may change the game. Each check reuses `probe`,
 * so read it before starting another.
 */
#include "morvant/play/p_move.h"

#include "morvant/play/p_host.h"
#include "morvant/play/p_player.h"
#include "morvant/play/specials/p_spec.h"
#include "morvant/play/specials/terrain.h"
#include "world/m_random.h"
#include "world/p_harm.h"
#include "world/p_motion.h"
#include "world/p_probe.h"

namespace tw::morvant {
namespace {

constexpr Fixed kFlightPush = 8_units;
constexpr int32_t kCrushDamage = 10;

// Flying monsters that never pass over or under one another.
bool KeepsApart(Thing type) { return type == Thing::Wizard || type == Thing::Imp; }

// Both comparisons are strict, so exact contact still counts as touching: a top of 56 against feet
// at 56 is not clear.
bool WhollyBelowOrAbove(const MapObject& other, const MapObject& self) {
  return other.top() < self.z || other.z > self.top();
}

int32_t RollImpactDamage(const MapObject& mover) { return Roll(8) * mover.damage; }

void Shove(MapObject& other, const MapObject& mover) {
  if (!other.flags2.Has(Flag2::Pushable) || mover.flags2.Has(Flag2::CannotPush)) return;
  other.vx += mover.vx >> 2;
  other.vy += mover.vy >> 2;
}

// The contacts are true when the mover may go on.

bool RipThrough(MapObject& missile, MapObject& other) {
  // Going on through the victim means that a later check which still overlaps it hurts it again.
  // The factor is 2 to 5, so a missile with damage 10 deals 20 to 50.
  if (!other.flags.Has(Flag::Bloodless)) P_SpawnRipperBlood(missile);
  S_PlaySound(&missile, Sound::RipperSlop);
  const int32_t damage = ((P_GameRandom() & 3) + 2) * missile.damage;
  P_ApplyDamage(other, &missile, missile.target, damage);
  Shove(other, missile);
  probe.spechit.Clear();
  return true;
}

bool MissileContact(MapObject& missile, MapObject& other) {
  if (other.flags.Has(Flag::PartlyInvisible) && missile.flags2.Has(Flag2::PassesGhosts)) {
    return true;
  }
  if (WhollyBelowOrAbove(other, missile)) return true;
  MapObject* shooter = missile.target;
  // A missile passes through its own shooter and stops harmlessly at others of the shooter's type.
  // Players are the exception, so they can hurt one another.
  if (shooter && shooter->type == other.type) {
    if (&other == shooter) return true;
    if (other.type != Thing::Player) return false;
  }
  if (!other.flags.Has(Flag::Shootable)) return !other.flags.Has(Flag::Solid);
  if (missile.flags2.Has(Flag2::Rips)) return RipThrough(missile, other);

  const int32_t damage = RollImpactDamage(missile);
  if (damage == 0) return false;
  // A bloodless victim ends the test before the random draw, so changing the order of these
  // conditions would shift the later random numbers.
  if (!other.flags.Has(Flag::Bloodless) && P_GameRandom() < 192) {
    P_SpawnBloodSplatter(missile.x, missile.y, missile.z, other);
  }
  P_ApplyDamage(other, &missile, shooter, damage);
  return false;
}

bool P_ThingContactCheck(MapObject& other) {
  if (!other.flags.Has({Flag::Solid, Flag::Shootable, Flag::Pickup})) return true;
  if (!P_ProbeOverlaps(other)) return true;

  MapObject& mover = AsMapObject(*probe.actor);
  if (mover.flags2.Has(Flag2::MovesOverThings)) {
    if (KeepsApart(mover.type) && KeepsApart(other.type)) return false;
    // Pickups skip this height test, so a mover passing above or below one can still collect it.
    if (!other.flags.Has(Flag::Pickup) && WhollyBelowOrAbove(other, mover)) return true;
  }
  // A charge ends at the first thing it touches. The damage is dealt while the mover still has its
  // momentum and flag; both go before the see state's action runs.
  if (mover.flags.Has(Flag::Charging)) {
    P_ApplyDamage(other, &mover, &mover, RollImpactDamage(mover));
    mover.flags.Clear(Flag::Charging);
    P_Halt(mover);
    P_ChangeMobjState(mover, mover.info().see_state);
    return false;
  }
  if (mover.flags.Has(Flag::Missile)) return MissileContact(mover, other);

  Shove(other, mover);
  // Read before P_SpecialThing, which may change or remove the item.
  const bool passable = !other.flags.Has(Flag::Solid);
  if (other.flags.Has(Flag::Pickup) && mover.flags.Has(Flag::CollectsItems)) {
    P_SpecialThing(other, mover);
  }
  return passable;
}

bool P_LineContactCheck(Line& line) {
  const MapObject& mover = AsMapObject(*probe.actor);
  const bool missile = mover.flags.Has(Flag::Missile);
  if (!line.back_sector) {
    // A one-sided line stops everything, but its special is kept so that P_MissileWallImpact can
    // set it off.
    if (missile && line.special != 0) probe.spechit.Add(&line);
    return false;
  }
  if (!missile) {
    if (line.flags.Has(LineFlag::Blocks)) return false;
    const bool walks_through = mover.player || mover.type == Thing::Pod;
    if (line.flags.Has(LineFlag::BlocksMonsters) && !walks_through) return false;
  }
  P_ProbeOpening(line);
  if (line.special != 0) probe.spechit.Add(&line);
  return true;
}

// A missile that is stopped sets off what it touched, if a player fired it.
void P_MissileWallImpact(MapObject& self) {
  MapObject* shooter = self.target;
  if (!self.flags.Has(Flag::Missile) || !shooter || !shooter->player) return;
  // Runs from the last line touched to the first. The test comes before the decrement, so the
  // unsigned index stops at 0 and an empty list runs no step.
  for (size_t i = probe.spechit.size(); i-- > 0;) {
    P_GunLineSpecial(*shooter, *probe.spechit[i]);
  }
}

// False, after any push, when the heights found refuse the move.
bool FitsProbedHeights(MapObject& self) {
  if (probe.ceiling_z - probe.floor_z < self.height) {
    P_MissileWallImpact(self);
    return false;
  }
  // The gap itself is tall enough from here on, so a refusal below is about the thing's present
  // height, and rising or sinking may cure it. P_AttemptMove clears this before each try.
  probe.could_float = true;
  const bool heeds_heights = !self.flags.Has(Flag::IgnoresLineHeights);
  const bool flies = self.flags2.Has(Flag2::Flies);
  if (heeds_heights && probe.ceiling_z - self.z < self.height && !flies) {
    P_MissileWallImpact(self);
    return false;
  }
  // A flier that is too high or too low is refused this time but given vertical speed, so that it
  // can clear the obstacle on a later try.
  if (flies) {
    if (self.top() > probe.ceiling_z) {
      self.vz = -kFlightPush;
      return false;
    }
    if (self.z < probe.floor_z && probe.floor_z - probe.dropoff_z > kMaxStepHeight) {
      self.vz = kFlightPush;
      return false;
    }
  }
  // The minotaur's floor fire climbs any step.
  if (heeds_heights && probe.floor_z - self.z > kMaxStepHeight && self.type != Thing::FloorFire) {
    P_MissileWallImpact(self);
    return false;
  }
  // A missile below a floor no more than one step higher sets off the touched lines here and may
  // still move on.
  if (self.flags.Has(Flag::Missile) && self.z < probe.floor_z) P_MissileWallImpact(self);
  // Others refuse a drop of more than 24 units: from a floor at 64, a drop-off at 40 is accepted
  // and one at 32 is not.
  return self.flags.Has({Flag::StepsOffLedges, Flag::Floats}) ||
         probe.floor_z - probe.dropoff_z <= kMaxStepHeight;
}

// Things that can't be shot never stand in the way of a teleport, even solid ones.
bool P_StompCheck(MapObject& other) {
  if (!other.flags.Has(Flag::Shootable) || !P_ProbeOverlaps(other)) return true;
  MapObject& mover = AsMapObject(*probe.actor);
  if (!mover.flags2.Has(Flag2::StompsOnTeleport)) return false;
  P_ApplyDamage(other, &mover, &mover, kCertainDeath);
  return true;
}

}  // namespace

void P_ClipFeet(MapObject& self) {
  if (!self.flags2.Has(Flag2::FeetClip)) return;
  if (P_FlatTerrain(SectorOf(self).floor_flat) != Terrain::Solid) {
    self.flags2.Set(Flag2::FeetClipped);
  } else {
    self.flags2.Clear(Flag2::FeetClipped);
  }
}

// Things come before lines, and a refusal by a thing skips the lines. `probe` then lacks what the
// lines would have added, so its heights are complete only after a true result.
bool P_PositionCheck(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  if (self.flags.Has(Flag::PassesWalls)) return true;
  return P_ProbeThings<MapObject>(P_ThingContactCheck) && P_ProbeLines(P_LineContactCheck);
}

bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  probe.could_float = false;
  if (!P_PositionCheck(self, x, y)) {
    P_MissileWallImpact(self);
    return false;
  }
  if (!self.flags.Has(Flag::PassesWalls) && !FitsProbedHeights(self)) return false;

  // Copies just the position part of the object. P_CommitMove overwrites x and y, and the crossing
  // test needs the old ones to tell which lines lie between.
  const Position from = self;
  P_CommitMove(self, x, y);
  P_ClipFeet(self);
  if (!self.flags.Has({Flag::PassesWalls, Flag::IgnoresLineHeights})) {
    P_CrossTouchedLines(self, from.x, from.y,
                        [&](Line& line, LineSide side) { P_CrossLineSpecial(line, side, self); });
  }
  return true;
}

bool P_TestThingPosition(MapObject& self) {
  // The flag is lifted during the check so that overlapping items stay where they are, and set
  // again only if it was there before.
  const bool collects = self.flags.Has(Flag::CollectsItems);
  self.flags.Clear(Flag::CollectsItems);
  const bool fits = P_PositionCheck(self, self.x, self.y);
  if (collects) self.flags.Set(Flag::CollectsItems);
  return fits && self.z >= probe.floor_z && self.top() <= probe.ceiling_z;
}

// Lets the height move really happen, looks for a solid thing at the new height, then puts z and
// vz back. Anything else that P_SimulateHeightMove came to change would have to be restored here
// too.
MapObject* P_CheckStandOn(MapObject& self) {
  // Only the height and its momentum change in a simulated tic.
  const Fixed z = self.z;
  const Fixed vz = self.vz;
  P_SimulateHeightMove(self);
  MapObject* below = AsMapObject(P_FindSolidAround(self));
  self.z = z;
  self.vz = vz;
  return below;
}

void P_SimulateHeightMove(MapObject& self) {
  const bool crashes = self.flags.Has(Flag::Corpse) && Number(self.info().crash_state) != 0;
  P_ProjectHeight(self, self.target, self.player != nullptr, crashes);
}

bool P_TeleportPosition(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  if (!P_ProbeThings<MapObject>(P_StompCheck)) return false;
  P_CommitMove(self, x, y);
  return true;
}

// A thing that still fits needs nothing more. Otherwise a dead one shrinks to no size, so it can't
// hold up the mover, a dropped item is deleted, and a living shootable thing reports that it
// blocks.
void P_CrushCheck(MapObject& thing) {
  if (P_RefitHeight(thing)) return;
  if (thing.health <= 0) {
    thing.height = 0;
    thing.radius = 0;
  } else if (thing.flags.Has(Flag::Dropped)) {
    P_DeleteMobj(thing);
  } else if (thing.flags.Has(Flag::Shootable)) {
    crush.no_fit = true;
    // The block is reported on every call, but damage falls only when the level time is a multiple
    // of 4: 10 points at tics 0, 4, 8 and so on.
    if (crush.damage == 0 || level.time % 4 != 0) return;
    P_ApplyDamage(thing, nullptr, nullptr, kCrushDamage);
    MapObject& blood = P_CreateMobj(thing.x, thing.y, thing.z + thing.height / 2, Thing::Blood);
    blood.vx = P_RandomSpread() << 12;
    blood.vy = P_RandomSpread() << 12;
  }
}

}  // namespace tw::morvant
