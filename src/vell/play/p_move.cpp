/*
 * Tests a spot by filling the shared `probe` and running each nearby thing and line past a contact
 * check, then commits the move if nothing objects. Contacts act during the test: they deal damage,
 * end charges and collect items, even when the move fails afterwards. Crossed special lines are
 * gathered in `probe` and set off only after the move. P_CrushCheck handles the reverse case,
 * where the floor or ceiling moves and the thing stays.
 */
#include "vell/play/p_move.h"

#include "vell/data/tuning.h"
#include "vell/play/p_damage.h"
#include "vell/play/p_motion.h"
#include "vell/play/p_pickup.h"
#include "vell/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_probe.h"

namespace tw::vell {
namespace {

constexpr int32_t kCrushDamage = 10;
constexpr int32_t kMapWhereMonstersStomp = 30;

int32_t RollImpactDamage(const MapObject& mover) { return Roll(8) * mover.info().damage; }

bool AreOneSpecies(Thing a, Thing b) {
  // Champions and warlords count as one kind, so their missiles do not hurt each other unless
  // infighting is on.
  const auto species = [](Thing type) { return type == Thing::Champion ? Thing::Warlord : type; };
  return species(a) == species(b);
}

// The contacts are true when the mover may go on.

bool MissileContact(MapObject& missile, MapObject& thing) {
  // Touching heights count as a hit: with a top at 56, a missile at 56 strikes and one just above
  // passes over.
  if (missile.z > thing.top() || missile.top() < thing.z) return true;
  MapObject* shooter = missile.target;
  if (shooter && AreOneSpecies(shooter->type, thing.type)) {
    if (&thing == shooter) return true;
    // The missile stops at a fellow monster without harming it. Players are exempt, so they can
    // hurt one another.
    if (thing.type != Thing::Player && !tuning.monsters_infight) return false;
  }
  if (!thing.flags.Has(Flag::Shootable)) return !thing.flags.Has(Flag::Solid);
  P_ApplyDamage(thing, &missile, shooter, RollImpactDamage(missile));
  return false;
}

bool P_ThingContactCheck(MapObject& thing) {
  if (!thing.flags.Has({Flag::Solid, Flag::Pickup, Flag::Shootable})) return true;
  if (!P_ProbeOverlaps(thing)) return true;

  MapObject& mover = AsMapObject(*probe.actor);
  if (mover.flags.Has(Flag::Charging)) {
    P_ApplyDamage(thing, &mover, &mover, RollImpactDamage(mover));
    P_EndCharge(mover);
    return false;
  }
  if (mover.flags.Has(Flag::Missile)) return MissileContact(mover, thing);

  // Read beforehand, because taking the item may delete it.
  const bool passable = !thing.flags.Has(Flag::Solid);
  if (thing.flags.Has(Flag::Pickup) && probe.flags.Has(Flag::CollectsItems)) {
    P_SpecialThing(thing, mover);
  }
  return passable;
}

bool P_LineContactCheck(Line& line) {
  if (!line.back_sector) return false;
  const MapObject& mover = AsMapObject(*probe.actor);
  // Missiles ignore both blocking flags, and are stopped by one-sided lines or by the heights of
  // the opening.
  if (!mover.flags.Has(Flag::Missile)) {
    if (line.flags.Has(LineFlag::Blocks)) return false;
    if (line.flags.Has(LineFlag::BlocksMonsters) && !mover.player) return false;
  }
  P_ProbeOpening(line);
  if (line.special != 0) {
    probe.spechit.Add(&line);
    SpechitOverrun(line, crush.damage, crush.no_fit);
  }
  return true;
}

bool P_StompCheck(MapObject& thing) {
  if (!thing.flags.Has(Flag::Shootable) || !P_ProbeOverlaps(thing)) return true;
  MapObject& mover = AsMapObject(*probe.actor);
  // Elsewhere a monster's teleport fails if something shootable stands in the way.
  if (!mover.player && game.map != kMapWhereMonstersStomp) return false;
  P_ApplyDamage(thing, &mover, &mover, kCertainDeath);
  return true;
}

bool FitsProbedHeights(const MapObject& self) {
  if (probe.ceiling_z - probe.floor_z < self.height) return false;
  // Set once the gap is tall enough, so it stays true when only the object's height is wrong. With
  // a gap of 64, a height of 56 and a floor 40 up, the move fails but floating could help.
  probe.could_float = true;
  if (!self.flags.Has(Flag::IgnoresLineHeights)) {
    if (probe.ceiling_z - self.z < self.height) return false;
    if (probe.floor_z - self.z > kMaxStepHeight) return false;
  }
  // A walker refuses a drop of more than 24 units: 24 passes, 32 does not.
  return self.flags.Has({Flag::StepsOffLedges, Flag::Floats}) ||
         probe.floor_z - probe.dropoff_z <= kMaxStepHeight;
}

// The remains keep their size of 0 even when raised again. Demos and maps depend on it.
void CrushToRemains(MapObject& corpse) {
  P_ChangeMobjState(corpse, State::Remains);
  corpse.flags.Clear(Flag::Solid);
  corpse.height = 0;
  corpse.radius = 0;
}

void Squeeze(MapObject& thing) {
  // With no inflictor or source there is no push and nobody to turn on. The damage comes before
  // the blood, so a fatal squeeze places it by the corpse's reduced height.
  P_ApplyDamage(thing, nullptr, nullptr, kCrushDamage);
  MapObject& blood = P_CreateMobj(thing.x, thing.y, thing.z + thing.height / 2, Thing::Blood);
  blood.vx = P_RandomSpread() << 12;
  blood.vy = P_RandomSpread() << 12;
}

}  // namespace

bool P_PositionCheck(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  // The probe has been started by now, so its heights are set even for things that ignore walls.
  if (self.flags.Has(Flag::PassesWalls)) return true;
  return P_ProbeThings<MapObject>([](MapObject& thing) { return P_ThingContactCheck(thing); }) &&
         P_ProbeLines([](Line& line) { return P_LineContactCheck(line); });
}

bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  // Cleared first, so that an early failure does not leave the answer of an earlier move.
  probe.could_float = false;
  if (!P_PositionCheck(self, x, y)) return false;
  if (!self.flags.Has(Flag::PassesWalls) && !FitsProbedHeights(self)) return false;

  // The old position is needed to tell which lines were crossed, and the commit overwrites it.
  const Position from = self;
  P_CommitMove(self, x, y);
  if (!self.flags.Has({Flag::PassesWalls, Flag::IgnoresLineHeights})) {
    P_CrossTouchedLines(self, from.x, from.y,
                        [&](Line& line, LineSide side) { P_CrossLineSpecial(line, side, self); });
  }
  return true;
}

bool P_TeleportPosition(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  if (!P_ProbeThings<MapObject>(P_StompCheck)) return false;
  P_CommitMove(self, x, y);
  return true;
}

void P_CrushCheck(MapObject& thing) {
  if (P_RefitHeight(thing)) return;
  if (thing.health <= 0) {
    CrushToRemains(thing);
  } else if (thing.flags.Has(Flag::Dropped)) {
    P_DeleteMobj(thing);
  } else if (thing.flags.Has(Flag::Shootable)) {
    // Reported even when the mover does no damage. Squeezing happens on every fourth tic.
    crush.no_fit = true;
    if (crush.damage != 0 && level.time % 4 == 0) Squeeze(thing);
  }
}

}  // namespace tw::vell
