/*
 * Decides whether a thing may stand at a place, moves it there and lets it act on what it touches.
 * P_AttemptMove calls P_TestPosition, which walks the nearby things first and the lines after
 * them; the contact functions deal damage, shove and collect while they answer, so even a mere
 * test has effects. Heights and touched lines gather in the shared probe, and the last thing
 * touched in blocking_mobj; the next probe overwrites them, so they must be read at once. A move
 * that passes the height checks is committed before its crossed lines are triggered, while a
 * refused one may push the lines it touched.
 */
#include "sarnu/play/p_move.h"

#include "sarnu/audio/s_sound.h"
#include "sarnu/level/specials/p_lines.h"
#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_damage.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_terrain.h"
#include "world/m_random.h"
#include "world/p_game.h"
#include "world/p_motion.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kFlightPush = 8_units;
constexpr Fixed kFloorFollowDepth = 9_units;  // A thing this close above a lowered floor rides it.
constexpr int32_t kSpikeDamage = 10001;
// A chance out of 256, the range of P_GameRandom.
constexpr int32_t kSpiritHitChance = 96;
constexpr int32_t kSpiritBossDrain = 6;

MapObject& Mover() { return AsMapObject(*probe.actor); }

// Standing exactly on the other's top counts as above it, whereas ApartInHeight treats the same
// touch as a hit.
bool Above(const Actor& self, const Actor& other) { return self.z >= other.top(); }

// Missiles and their targets miss each other by any height at all.
bool ApartInHeight(const Actor& self, const Actor& other) {
  return self.z > other.top() || other.z > self.top();
}

bool CanYelp(Thing type) {
  return type == Thing::Centaur || type == Thing::CentaurLeader || type == Thing::Ettin;
}

// The random number is drawn only for a victim that counts as a kill, and before the sound and
// type are looked at. Reordering these tests would shift the random sequence for everything after
// them.
void MaybeYelp(MapObject& victim, int32_t chance) {
  if (!victim.flags.Has(Flag::CountsAsKill) || P_GameRandom() >= chance) return;
  if (S_IsSoundPlaying(&victim, Sound::MonsterYelp) || !CanYelp(victim.type)) return;
  S_PlaySound(&victim, Sound::MonsterYelp);
}

bool Bleeds(const MapObject& victim) {
  return !victim.flags.Has(Flag::Bloodless) &&
         !victim.flags2.Has({Flag2::Reflective, Flag2::Invulnerable});
}

// Adds a quarter of the mover's momentum, so a mover at 8 units a tic gives 2; the mover itself
// loses nothing.
void Shove(MapObject& other, const MapObject& mover) {
  if (!other.flags2.Has(Flag2::Pushable) || mover.flags2.Has(Flag2::CannotPush)) return;
  other.vx += mover.vx >> 2;
  other.vy += mover.vy >> 2;
}

// What a blasted object takes from what it flies into.
int32_t BlastImpact(const MapObject& self) { return self.info().mass >> 5; }

// The lightning's partner on the floor hands its targets to the ceiling half.
void LeadLightning(MapObject& lightning, MapObject& victim) {
  if (lightning.type == Thing::FloorArc) {
    MapObject* partner = lightning.link2;
    // A partner that already has a target keeps it, so the first victim found stays the one
    // followed.
    if (partner && !partner->link1) partner->link1 = &victim;
  } else if (!lightning.link1) {
    lightning.link1 = &victim;
  }
}

// The contacts answer whether the test may go on.

bool Slam(MapObject& self, MapObject& other) {
  const int32_t damage = Roll(8) * self.damage;
  P_ApplyDamage(other, &self, &self, damage);
  // The charge ends here whether or not the victim survives. The false answer then refuses the
  // move, so the charger stays where it struck.
  self.flags.Clear(Flag::Charging);
  P_Stop(self);
  P_ChangeMobjState(self, self.info().see_state);
  return false;
}

// Answers true on every path, so the spirit flies on through whatever it touches. Its target field
// holds its owner, whom it spares, and link1 holds the victim it is after.
bool SpiritContact(MapObject& spirit, MapObject& other) {
  if (!other.flags.Has(Flag::Shootable) || &other == spirit.target) return true;
  if (game.cooperative() && other.player) return true;
  const bool hardy = other.player || other.flags2.Has(Flag2::Boss);
  if (other.flags2.Has(Flag2::Reflective) && hardy) {
    // The reflecting player or boss becomes the owner and the old owner the prey. From then on the
    // first test spares the new owner, and damage is credited to it.
    spirit.link1 = spirit.target;
    spirit.target = &other;
    return true;
  }
  if (other.flags.Has(Flag::CountsAsKill) || other.player) spirit.link1 = &other;
  if (P_GameRandom() < kSpiritHitChance) {
    int32_t damage = 12;
    if (hardy) {
      damage = 3;
      // Striking a player or boss wears the spirit down as well: it deals 3 instead of 12 and
      // loses 6 health itself.
      spirit.health -= kSpiritBossDrain;
    }
    P_ApplyDamage(other, &spirit, spirit.target, damage);
    if (P_GameRandom() < 128) {
      P_CreateMobj(spirit, Thing::SpiritPuff);
      S_PlaySound(&spirit, Sound::SpiritAttack);
      MaybeYelp(other, 128);
    }
  }
  // Comes after the damage, so that a victim killed by this very blow is not kept as prey.
  if (other.health <= 0) spirit.link1 = nullptr;
  return true;
}

bool LightningContact(MapObject& lightning, MapObject& other) {
  if (!other.flags.Has(Flag::Shootable) || &other == lightning.target) return true;
  // A mass of INT32_MAX marks a thing that the lightning cannot drag along; others gain a
  // sixteenth of its momentum.
  if (other.info().mass != INT32_MAX) {
    other.vx += lightning.vx >> 4;
    other.vy += lightning.vy >> 4;
  }
  // Players and bosses take only every other tic's share.
  if (!(other.player || other.flags2.Has(Flag2::Boss)) || (level.time & 1) == 0) {
    const bool centaur = other.type == Thing::Centaur || other.type == Thing::CentaurLeader;
    P_ApplyDamage(other, &lightning, lightning.target, centaur ? 9 : 3);
    if (!S_IsSoundPlaying(&lightning, Sound::MageLightningZap)) {
      S_PlaySound(&lightning, Sound::MageLightningZap);
    }
    MaybeYelp(other, 64);
  }
  // Each contact costs the lightning a point of health, even on a tic when a player or boss takes
  // no damage. The move is refused once either side has no health left, and a dead victim is not
  // handed on as a target.
  --lightning.health;
  if (lightning.health <= 0 || other.health <= 0) return false;
  LeadLightning(lightning, other);
  return true;
}

bool RipThrough(MapObject& missile, MapObject& other) {
  if (Bleeds(other)) P_CreateTrailBlood(missile);
  // The factor runs from 2 to 5, so a missile with a damage of 3 deals 6 to 15 at each contact.
  const int32_t damage = ((P_GameRandom() & 3) + 2) * missile.damage;
  P_ApplyDamage(other, &missile, missile.target, damage);
  Shove(other, missile);
  probe.spechit.Clear();
  return true;
}

// Relies on the order of the Thing enum: a type inserted between these two would count as
// banishing too.
bool Banishing(Thing type) { return type >= Thing::BanishMissile && type <= Thing::BanishTrail4; }

bool MissileContact(MapObject& missile, MapObject& other) {
  if (other.flags2.Has(Flag2::NonShootable) || ApartInHeight(missile, other)) return true;
  MapObject* shooter = missile.target;
  if (missile.flags2.Has(Flag2::BouncesOnFloor)) {
    // A bouncing missile does no damage here; solid things other than its shooter merely refuse
    // the move.
    return &other == shooter || !other.flags.Has(Flag::Solid);
  }
  switch (missile.type) {
    case Thing::CeilingArc:
    case Thing::FloorArc:
      return LightningContact(missile, other);
    case Thing::ArcZap:
      if (MapObject* lightning = missile.link2;
          lightning && other.flags.Has(Flag::Shootable) && &other != shooter) {
        LeadLightning(*lightning, other);
        // Every fourth tic the zap drains the lightning it belongs to, then goes on to hit the
        // victim like an ordinary missile.
        if (level.time % 4 == 0) --lightning->health;
      }
      break;
    case Thing::EmberBall:
      // Ordinary monsters are burnt for a flat 10 and flown through. The shooter, players and
      // bosses fall through to the usual missile rules below.
      if (&other != shooter && !other.player && !other.flags2.Has(Flag2::Boss) &&
          (other.type < Thing::FighterBoss || other.type > Thing::MageBoss)) {
        P_ApplyDamage(other, &missile, shooter, 10);
        return true;
      }
      break;
    default:
      break;
  }
  // A missile never hurts its own kind, but for players.
  if (shooter && shooter->type == other.type) {
    if (&other == shooter) return true;
    if (!other.player) return false;
  }
  // Scenery that cannot be shot stops the missile if it is solid and lets it pass otherwise.
  if (!other.flags.Has(Flag::Shootable)) return !other.flags.Has(Flag::Solid);
  if (missile.flags2.Has(Flag2::Rips)) return RipThrough(missile, other);

  const int32_t damage = Roll(8) * missile.damage;
  if (damage == 0) return false;
  if (Bleeds(other) && !Banishing(missile.type) && P_GameRandom() < 192) {
    P_CreateBloodSpray(missile, other);
  }
  P_ApplyDamage(other, &missile, shooter, damage);
  return false;
}

// The order of the cases matters: a charging thing is handled as a charger even if it is also a
// missile, and a blasted one hits monsters before the missile rules are asked.
bool P_ThingContact(MapObject& other) {
  if (!other.flags.Has({Flag::Solid, Flag::Pickup, Flag::Shootable})) return true;
  if (!P_ProbeOverlaps(other)) return true;
  // Set before the outcome is known, so it may name a thing that was then passed. It names the
  // obstacle only when the walk has just been refused, which is when StepsOntoBlocker reads it.
  blocking_mobj = &other;
  MapObject& self = Mover();

  if (self.flags2.Has(Flag2::MovesOverThings)) {
    if (self.type == Thing::Bishop && other.type == Thing::Bishop) return false;
    const bool clear = Above(self, other) || self.top() < other.z;
    // Pickups are not skipped for being higher or lower, so they can still be collected below.
    if (clear && !other.flags.Has(Flag::Pickup)) return true;
  }
  if (self.flags.Has(Flag::Charging)) {
    if (self.type == Thing::Spirit) return SpiritContact(self, other);
    // The Brumhorn's charge ends without harm against anything but a monster.
    if (self.type == Thing::Brumhorn && !other.flags.Has(Flag::CountsAsKill)) return false;
    return Slam(self, other);
  }
  if (self.flags2.Has(Flag2::Blasted) && other.flags.Has(Flag::Shootable) &&
      other.flags.Has(Flag::CountsAsKill) && !other.flags2.Has(Flag2::Boss)) {
    other.vx += self.vx;
    other.vy += self.vy;
    if (other.vx + other.vy > 3_units) {
      // With a mass of 400 on both sides, the struck monster takes 400 / 100 + 1 = 5 and the
      // flying thing 5 >> 2 = 1. A monster with a mass under 300 deals 0 back.
      P_ApplyDamage(other, &self, &self, self.info().mass / 100 + 1);
      P_ApplyDamage(self, &other, &other, (other.info().mass / 100 + 1) >> 2);
    }
    return false;
  }
  if (self.flags.Has(Flag::Missile)) return MissileContact(self, other);

  Shove(other, self);
  // Read before the pickup, so that the answer does not depend on what P_SpecialThing does to the
  // item.
  const bool passable = !other.flags.Has(Flag::Solid);
  if (other.flags.Has(Flag::Pickup) && probe.flags.Has(Flag::CollectsItems)) {
    P_SpecialThing(other, self);
  }
  return passable;
}

// Lines without a back sector block whatever their flags claim.
bool BlockedByWall(MapObject& self, Line& line) {
  // The impact grows with the mass of the thing that flies: a mass of 320 gives 320 >> 5 = 10.
  if (self.flags2.Has(Flag2::Blasted)) P_ApplyDamage(self, nullptr, nullptr, BlastImpact(self));
  P_PushLineSpecial(line, LineSide::Front, self);
  return false;
}

bool P_LineContact(Line& line) {
  MapObject& self = Mover();
  if (!line.back_sector) return BlockedByWall(self, line);
  // Missiles skip both blocking flags, so on a line with two sides they are held back only by the
  // heights checked later.
  if (!self.flags.Has(Flag::Missile)) {
    if (line.flags.Has(LineFlag::Blocks)) return BlockedByWall(self, line);
    if (line.flags.Has(LineFlag::BlocksMonsters) && !self.player) {
      if (self.flags2.Has(Flag2::Blasted)) {
        P_ApplyDamage(self, nullptr, nullptr, BlastImpact(self));
      }
      return false;
    }
  }
  P_ProbeOpening(line);
  // Noted even if the heights then refuse the move, because Blocked pushes these lines and a
  // successful move tests them for crossing.
  if (line.special != 0) probe.spechit.Add(&line);
  return true;
}

// A blocked move sets off the lines that the thing pushed against, last touched first.
bool Blocked(MapObject& self) {
  if (self.flags.Has({Flag::IgnoresLineHeights, Flag::PassesWalls})) return false;
  if (self.flags2.Has(Flag2::Blasted)) P_ApplyDamage(self, nullptr, nullptr, BlastImpact(self));
  // Counting down inside the condition keeps the unsigned index from wrapping, also when the list
  // is empty. The special is tested again because an earlier push may have cleared it.
  for (size_t i = probe.spechit.size(); i-- > 0;) {
    Line& line = *probe.spechit[i];
    if (line.special != 0) P_PushLineSpecial(line, P_SideOfLine(self.x, self.y, line), self);
  }
  return false;
}

// A player may climb onto a monster that is low enough, when there is head room above it.
bool StepsOntoBlocker(const MapObject& self) {
  // Null when a line refused the move, since P_TestPosition clears it before the lines; climbing
  // is thus considered only after a thing blocked the way.
  const MapObject* blocker = blocking_mobj;
  if (!blocker || blocker->player || !self.player) return false;
  const Fixed top = blocker->top();
  return top - self.z <= kMaxStepHeight && SectorOf(*blocker).ceiling_height - top >= self.height &&
         probe.ceiling_z - top >= self.height;
}

// Refused just ends the move; RefusedWithPush goes through Blocked, which pushes the touched lines
// and hurts a blasted thing.
enum class Heights { Fit, Refused, RefusedWithPush };

// The move is refused for this tic, but the momentum set here carries the flier down or up, so
// that a later try may fit.
Heights FlyingHeights(MapObject& self) {
  if (self.top() > probe.ceiling_z) {
    self.vz = -kFlightPush;
    return Heights::RefusedWithPush;
  }
  if (self.z < probe.floor_z && probe.floor_z - probe.dropoff_z > kMaxStepHeight) {
    self.vz = kFlightPush;
    return Heights::RefusedWithPush;
  }
  return Heights::Fit;
}

bool ClimbsAnyStep(Thing type) {
  return type == Thing::FloorFireMissile || type == Thing::FloorArc;
}

Heights CheckHeights(MapObject& self) {
  if (probe.ceiling_z - probe.floor_z < self.height) return Heights::RefusedWithPush;
  // From here on the gap itself is tall enough, so a refusal is a matter of the thing's own height
  // and floating could cure it.
  probe.could_float = true;
  const bool flies = self.flags2.Has(Flag2::Flies);
  if (!self.flags.Has(Flag::IgnoresLineHeights)) {
    // The ceiling half of the lightning runs along the ceiling.
    if (probe.ceiling_z - self.z < self.height && !flies && self.type != Thing::CeilingArc) {
      return Heights::RefusedWithPush;
    }
    if (flies && FlyingHeights(self) != Heights::Fit) return Heights::RefusedWithPush;
    if (!ClimbsAnyStep(self.type) && probe.floor_z - self.z > kMaxStepHeight) {
      return Heights::RefusedWithPush;
    }
  } else if (flies && FlyingHeights(self) != Heights::Fit) {
    return Heights::RefusedWithPush;
  }
  // Keeps walkers from stepping off a drop of more than one step; a blasted thing is thrown over
  // the edge all the same.
  if (!self.flags.Has({Flag::StepsOffLedges, Flag::Floats}) && !self.flags2.Has(Flag2::Blasted) &&
      probe.floor_z - probe.dropoff_z > kMaxStepHeight) {
    return Heights::Refused;
  }
  // The thing has not moved yet, so SectorOf gives the sector it is leaving. The new floor must
  // have the same flat and lie exactly at its feet, which rules out even the smallest step.
  if (self.flags2.Has(Flag2::KeepsToFlat) &&
      (probe.floor_flat != SectorOf(self).floor_flat || probe.floor_z != self.z)) {
    return Heights::Refused;
  }
  return Heights::Fit;
}

// Missile crossing is the fallback for everything else, so ask CrossesLines first, as
// P_AttemptMove does.
Activation CrossingBy(const MapObject& self) {
  if (self.player) return Activation::PlayerCross;
  if (self.flags2.Has(Flag2::CrossesAsMonster)) return Activation::MonsterCross;
  return Activation::MissileCross;
}

bool CrossesLines(const MapObject& self) {
  return self.player || self.flags2.Has({Flag2::CrossesAsMonster, Flag2::CrossesAsMissile});
}

bool P_TelefragContact(MapObject& other) {
  if (!other.flags.Has(Flag::Shootable) || !P_ProbeOverlaps(other)) return true;
  MapObject& mover = Mover();
  // Without this flag any shootable thing in the way refuses the teleport; with it, victims are
  // struck and never block.
  if (!mover.flags2.Has(Flag2::StompsOnTeleport)) return false;
  P_ApplyDamage(other, &mover, &mover, kCertainDeath);
  return true;
}

}  // namespace

bool P_TestPosition(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  const bool passes_walls = self.flags.Has(Flag::PassesWalls);
  // Touches nothing at all, whereas a charging thing that passes walls still meets other things
  // and skips just the lines.
  if (passes_walls && !self.flags.Has(Flag::Charging)) return true;
  blocking_mobj = nullptr;
  if (!P_ProbeThings<MapObject>(P_ThingContact)) return false;
  if (passes_walls) return true;
  blocking_mobj = nullptr;
  return P_ProbeLines([](Line& line) { return P_LineContact(line); });
}

bool P_AttemptMove(MapObject& self, Fixed x, Fixed y) {
  // Cleared first, so that a move refused before CheckHeights does not leave the answer of an
  // earlier one.
  probe.could_float = false;
  // Stepping onto a monster goes on with the heights found up to it; no line was tested.
  if (!P_TestPosition(self, x, y) && !StepsOntoBlocker(self)) return Blocked(self);
  if (!self.flags.Has(Flag::PassesWalls)) {
    switch (CheckHeights(self)) {
      case Heights::Fit:
        break;
      case Heights::Refused:
        return false;
      case Heights::RefusedWithPush:
        return Blocked(self);
    }
  }

  // Saved before the commit overwrites the position, as the crossing test needs both ends of the
  // move.
  const Position from = self;
  P_CommitMove(self, x, y);
  self.floor_flat = probe.floor_flat;
  if (self.flags2.Has(Flag2::FeetClip)) {
    const bool wading = self.z == SectorOf(self).floor_height && IsLiquid(P_TerrainUnderMobj(self));
    self.floor_clip = wading ? kLiquidDepth : 0;
  }
  if (!self.flags.Has({Flag::IgnoresLineHeights, Flag::PassesWalls})) {
    // A special that tests another position empties the list, and so ends this loop.
    P_CrossTouchedLines(self, from.x, from.y, [&](Line& line, LineSide side) {
      if (CrossesLines(self)) P_TriggerLine(line, self, side, CrossingBy(self));
    });
  }
  return true;
}

void P_PushLineSpecial(Line& line, LineSide side, MapObject& self) {
  if (line.special == 0) return;
  if (self.flags2.Has(Flag2::PushesLines)) {
    P_TriggerLine(line, self, side, Activation::Push);
  } else if (self.flags2.Has(Flag2::ImpactsLines)) {
    P_TriggerLine(line, self, side, Activation::Impact);
  }
}

bool P_FitsAtPosition(MapObject& self) {
  const bool collects = self.flags.Has(Flag::CollectsItems);
  // Keeps the test from picking up items underfoot; the other effects of contact still happen.
  self.flags.Clear(Flag::CollectsItems);
  const bool fits = P_TestPosition(self, self.x, self.y);
  if (collects) self.flags.Set(Flag::CollectsItems);
  return fits && self.z >= self.floor_z && self.top() <= self.ceiling_z;
}

void P_ProjectZMove(MapObject& self) {
  const bool crashes = self.flags.Has(Flag::Corpse) && self.info().crash_state != State::Null;
  P_ProjectHeight(self, self.target, self.player != nullptr, crashes);
}

MapObject* P_FindThingUnder(MapObject& self) {
  P_BeginProbe(self, self.x, self.y);
  // Only the height and its momentum change in a projected tic.
  const Fixed z = self.z;
  const Fixed vz = self.vz;
  P_ProjectZMove(self);
  // The search runs at the projected height, so it must come before the height and momentum are
  // put back.
  MapObject* under =
      self.flags.Has(Flag::PassesWalls) ? nullptr : AsMapObject(P_FindSolidAround(self));
  self.z = z;
  self.vz = vz;
  return under;
}

bool P_ClipToSector(MapObject& self) {
  // Must be taken before floor_z is overwritten, or a thing on a moving floor would no longer
  // count as standing on it.
  const bool on_floor = self.z == self.floor_z;
  P_TestPosition(self, self.x, self.y);
  self.floor_z = probe.floor_z;
  self.ceiling_z = probe.ceiling_z;
  self.floor_flat = probe.floor_flat;
  if (on_floor) {
    // A floor that sinks 8 units takes the thing along; one that sinks 9 leaves it in the air to
    // fall, unless it has no gravity. A rising floor gives a negative difference and lifts it.
    if (self.z - self.floor_z < kFloorFollowDepth || self.flags.Has(Flag::NoGravity)) {
      self.z = self.floor_z;
    }
  } else if (self.top() > self.ceiling_z) {
    self.z = self.ceiling_z - self.height;
  }
  return self.ceiling_z - self.floor_z >= self.height;
}

void P_CrushContact(MapObject& thing) {
  if (P_ClipToSector(thing)) return;
  if (thing.flags.Has(Flag::Corpse) && thing.health <= 0) {
    if (thing.flags.Has(Flag::Bloodless)) {
      P_DeleteMobj(thing);
    } else if (thing.state != State::Gibs) {
      P_ChangeMobjState(thing, State::Gibs);
      // With no height the remains fit under any ceiling that is not below the floor, so they do
      // not hold up the crusher.
      thing.height = 0;
      thing.radius = 0;
      S_PlaySound(&thing, Sound::PlayerFallingSplat);
    }
    return;
  }
  if (thing.flags2.Has(Flag2::Dropped)) {
    P_DeleteMobj(thing);
    return;
  }
  if (!thing.flags.Has(Flag::Shootable)) return;
  // Tells the moving sector that something living or breakable is in the way, even on tics that
  // deal no damage.
  crush.no_fit = 1;
  if (crush.damage == 0 || level.time % 4 != 0) return;
  P_ApplyDamage(thing, nullptr, nullptr, crush.damage);
  if (thing.flags.Has(Flag::Bloodless) || thing.flags2.Has(Flag2::Invulnerable)) return;
  MapObject& blood = P_CreateMobj(thing.x, thing.y, thing.z + thing.height / 2, Thing::Blood);
  blood.vx = P_RandomSpread() << 12;
  blood.vy = P_RandomSpread() << 12;
}

bool P_TeleportTo(MapObject& self, Fixed x, Fixed y) {
  P_BeginProbe(self, x, y);
  if (!P_ProbeThings<MapObject>(P_TelefragContact)) return false;
  P_CommitMove(self, x, y);
  return true;
}

void P_SpikeStomp(MapObject& spike) {
  // Widened by the largest radius because a thing is filed under the block of its centre, and a
  // wide one may reach in from a neighbouring block.
  const Fixed reach = spike.info().radius + kMaxRadius;
  P_VisitThingsIn<MapObject>(P_BlocksUnder(BoxAround(spike.x, spike.y, reach)),
                             [&](MapObject& other) {
                               if (!other.flags.Has(Flag::Shootable) || &other == &spike) {
                                 return true;
                               }
                               const Fixed apart = other.radius + spike.radius;
                               if (Abs(other.x - spike.x) >= apart ||
                                   Abs(other.y - spike.y) >= apart || other.z > spike.top()) {
                                 return true;
                               }
                               P_ApplyDamage(other, &spike, &spike, kSpikeDamage);
                               spike.args[1] = 1;  // Bloody now.
                               return true;
                             });
}

}  // namespace tw::sarnu
