/*
 * Tests whether a thing fits at a place, moves it there, and settles what a moved floor or ceiling
 * does to things. Each move test fills the shared `probe`, then walks the things nearby and, in
 * P_TestPosition, the lines; the contact routines read the mover back from probe.actor and return
 * false to stop the walk. P_AttemptMove adds the height checks before it commits. Damage and
 * pickups on the way stay done even if the move then fails.
 */
#include "quarle/play/p_move.h"

#include "quarle/audio/s_sound.h"
#include "quarle/data/tuning.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/p_blockmap.h"
#include "world/p_probe.h"

namespace tw::quarle {
namespace {

constexpr Fixed kMachineStepHeight = 24_units;
constexpr Fixed kMissileClimb = 4_units;
constexpr Fixed kDropOffLimit = 32_units;
constexpr Fixed kJumpOverHeight = 32_units;
constexpr int32_t kTelefragDamage = 10000;
constexpr int32_t kCrushDamage = 10;

bool WhollyAboveOrBelow(const MapObject& other, const MapObject& mover) {
  // Exact touching still counts as contact: above a thing whose top is at 56 units, a mover at 56
  // is not clear, one just higher is.
  return other.top() < mover.z || mover.top() < other.z;
}

// The contacts are true when the mover may go on.

bool MissileContact(MapObject& missile, MapObject& other) {
  const MapObject* shooter = missile.target;
  if (shooter && shooter->type == other.type) {
    if (&other == shooter) return true;
    // A missile stops without damage at others of its shooter's type, unless infighting is on.
    // Players are exempt, so they can hurt each other.
    if (other.type != Thing::Player && !tuning.monsters_infight) return false;
  }
  if (!other.flags.Has(Flag::Shootable)) return !other.flags.Has(Flag::Solid);
  if (other.flags.Has(Flag::Spectral) && !missile.flags.Has(Flag::Spectral)) return true;
  // The draw is 0 to 3, so an info damage of 5 deals 5, 10, 15 or 20. It is made only for a real
  // hit; an earlier draw would shift the random sequence.
  const int32_t damage = ((P_GameRandom() & 3) + 1) * missile.info().damage;
  P_DamageMobj(other, &missile, missile.target, damage);
  return false;
}

bool P_ThingContact(MapObject& other) {
  if (!other.flags.Has({Flag::Pickup, Flag::Solid, Flag::Shootable})) return true;
  if (!P_ProbeOverlaps(other)) return true;
  MapObject& mover = AsMapObject(*probe.actor);
  if (WhollyAboveOrBelow(other, mover)) return true;
  if (mover.flags.Has(Flag::Missile)) return MissileContact(mover, other);

  // Read before the pickup, which may change or remove the item.
  const bool passable = !other.flags.Has(Flag::Solid);
  if (other.flags.Has(Flag::Pickup) && mover.player) P_PickUpThing(other, mover);
  return passable;
}

bool BlocksWalker(const Line& line, const MapObject& mover) {
  const bool floats = mover.flags.Has(Flag::Floats);
  if (line.flags.Has(LineFlag::Blocks)) {
    // probe.floor_z does not include this line's opening yet, as P_LineContact adds that
    // afterwards. A jump gets past this flag only; the monster and floater flags below still
    // count.
    const bool jumps_over =
        line.flags.Has(kLineCanBeJumped) && mover.z >= probe.floor_z + kJumpOverHeight;
    if (!jumps_over) return true;
  }
  if (!mover.player && line.flags.Has(LineFlag::BlocksMonsters)) {
    return !floats || line.flags.Has(kLineBlocksFloaters);
  }
  return floats && line.flags.Has(kLineBlocksFloaters);
}

bool P_LineContact(Line& line) {
  if (!line.back_sector) return false;
  const MapObject& mover = AsMapObject(*probe.actor);
  if (!mover.flags.Has(Flag::Missile) && BlocksWalker(line, mover)) return false;
  P_ProbeOpening(line);
  if (line.special != 0) {
    probe.spechit.Add(&line);
    SpechitOverrun(line, crush.no_fit, crush.damage);
  }
  return true;
}

bool P_TelefragContact(MapObject& other) {
  if (!other.flags.Has(Flag::Shootable) || !P_ProbeOverlaps(other)) return true;
  MapObject& mover = AsMapObject(*probe.actor);
  if (!mover.player && !other.player) return false;
  P_DamageMobj(other, &mover, &mover, kTelefragDamage);
  return true;
}

bool FitsProbedHeights(const MapObject& self) {
  if (probe.ceiling_z - probe.floor_z < self.height) return false;
  // Set once the gap is tall enough, even if a later check fails: the thing could fit here at
  // another height.
  probe.could_float = true;
  if (probe.ceiling_z - self.z < self.height) return false;
  const Fixed step = probe.floor_z - self.z;
  const Fixed climb = self.flags.Has(Flag::Mechanical) ? kMachineStepHeight : kMaxStepHeight;
  if (step > climb) return false;
  if (self.flags.Has(Flag::Missile) && step > kMissileClimb) return false;
  // A floor at 64 units beside a drop to 24 makes 40, over the limit of 32, so a thing with
  // neither flag is held back.
  return self.flags.Has({Flag::StepsOffLedges, Flag::Floats}) ||
         probe.floor_z - probe.dropoff_z <= kDropOffLimit;
}

}  // namespace

bool P_TestPosition(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  last_block_line = nullptr;
  if (self.flags.Has(Flag::PassesWalls)) return true;
  const bool fits = P_ProbeThings<MapObject>(P_ThingContact) && P_ProbeLines(P_LineContact);
  // The line walk leaves behind the line it looked at last, blocking or not: a missile that a step
  // stops strikes that one.
  probe.blocking_line = last_block_line;
  return fits;
}

bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  // Cleared first, because P_TestPosition can fail before FitsProbedHeights runs, and an old true
  // would remain.
  probe.could_float = false;
  if (!P_TestPosition(self, x, y)) return false;
  const bool clips = !self.flags.Has(Flag::PassesWalls);
  if (clips && !FitsProbedHeights(self)) return false;

  const Position from = self;
  P_CommitMove(self, x, y);
  if (clips) {
    P_CrossTouchedLines(self, from.x, from.y,
                        [&](Line& line, LineSide side) { P_WalkOverLine(line, side, self); });
  }
  return true;
}

bool P_TestZPosition(MapObject& self, Fixed z) {
  // Unlike the other tests this leaves the touched lines and the validity stamps alone.
  const Fixed old_z = self.z;
  // The new height goes in before the walk, as the contacts compare the mover's z. The sector's
  // heights are only noted in `probe`; z is not checked against them.
  self.z = z;
  const Sector& sector = SectorOf(self);
  probe.actor = &self;
  probe.flags = self.flags;
  probe.x = self.x;
  probe.y = self.y;
  probe.box = BoxAround(self.x, self.y, self.radius);
  probe.floor_z = probe.dropoff_z = sector.floor_height;
  probe.ceiling_z = sector.ceiling_height;
  probe.ceiling_line = nullptr;
  if (self.flags.Has(Flag::PassesWalls)) return true;
  if (P_ProbeThings<MapObject>(P_ThingContact)) return true;
  self.z = old_z;
  return false;
}

bool P_TeleportTo(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  if (!P_ProbeThings<MapObject>(P_TelefragContact)) return false;
  P_CommitMove(self, x, y);
  self.z = self.floor_z;
  return true;
}

bool P_CrushContact(MapObject& thing) {
  if (P_RefitHeight(thing)) return true;
  if (thing.health <= 0) {
    // A dead player in a sector with a mover blocks it and ends the walk. Other corpses lose their
    // size and solidity, so they stop being in the way.
    if (thing.player && SectorOf(thing).mover) {
      crush.no_fit = 1;
      return false;
    }
    A_SpawnDebris(thing);
    thing.flags.Clear(Flag::Solid);
    thing.height = 0;
    thing.radius = 0;
  } else if (thing.flags.Has(Flag::Dropped)) {
    P_DeleteMobj(thing);
  } else if (thing.flags.Has(Flag::Shootable)) {
    crush.no_fit = 1;
    // crush.damage only switches the harm on; the amount is kCrushDamage, every fourth tic: at
    // times 8 and 12, but not 9 to 11.
    if (crush.damage == 0 || level.time % 4 != 0) return true;
    S_PlaySound(&thing, Sound::Crush);
    P_DamageMobj(thing, nullptr, nullptr, kCrushDamage);
    MapObject& blood = P_CreateMobj(thing.x, thing.y, thing.z + thing.height / 2, Thing::Blood);
    blood.vx = P_RandomSpread() << 12;
    blood.vy = P_RandomSpread() << 12;
  }
  return true;
}

}  // namespace tw::quarle
