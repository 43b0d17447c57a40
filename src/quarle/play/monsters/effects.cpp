// Trails, sparks, debris, fire, blasts and the other effects that states set off.
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_attack.h"
#include "quarle/play/p_enemy.h"
#include "quarle/play/specials/p_spec.h"
#include "world/m_random.h"
#include "world/movers/p_neighbours.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

constexpr Fixed kDebrisRise = 24_units;

// The spot's options that make a thing translucent.
constexpr int16_t kSpotFaded = 0x100;
constexpr int16_t kSpotFaint = 0x200;

constexpr int16_t kKillingFloorsUpTo = 15;
constexpr int16_t kCurrentSpecial = 18;

// The result runs from -mask to mask, with zero the likeliest. The first draw has its own
// statement so that the order is fixed.
int32_t Difference(int mask) {
  const int32_t first = P_GameRandom() & mask;
  return first - (P_GameRandom() & mask);
}

void Throw(const MapObject& self, Thing type, Angle turn, int lift_shift) {
  MapObject& piece = P_CreateMobj(self, type, kDebrisRise);
  // The piece leaves at the thrower's angle less `turn`, scattered by up to about 90 degrees
  // either way.
  piece.angle = self.angle + (static_cast<Angle>(Difference(255)) << 22) - turn;
  P_AddThrust(piece, piece.angle, piece.info().speed);
  // A shift of 9 gives an upward speed of just under 2 units at most, 10 just under 4.
  piece.vz = P_GameRandom() << lift_shift;
}

// Null both without a target and when the target is no player, so callers need one test only.
Player* TargetPlayer(const MapObject& self) { return self.target ? self.target->player : nullptr; }

void Blast(MapObject& self, int32_t damage) {
  // The target is passed as the one answerable for the blast, and the noise that follows is laid
  // to it as well if it is a player.
  P_BlastDamage(self, self.target, damage);
  A_AlertTargetPlayer(self);
}

}  // namespace

// The two flags make three levels: neither is fully visible, Faded alone is the first step, and
// both together the last.
void A_BecomeVisible(MapObject& self) {
  self.flags.Clear(Flag::Faded);
  self.flags.Clear(Flag::Faint);
}

void A_BecomeFaded(MapObject& self) {
  self.flags.Set(Flag::Faded);
  self.flags.Clear(Flag::Faint);
}

void A_BecomeInvisible(MapObject& self) {
  self.flags.Set(Flag::Faded);
  self.flags.Set(Flag::Faint);
}

void A_RestoreTranslucency(MapObject& self) {
  // Flags are only added here. A spot with neither option leaves the thing as it is.
  if (self.spawn_point.options & kSpotFaded) self.flags.Set(Flag::Faded);
  if (self.spawn_point.options & kSpotFaint) self.flags.Set(Flag::Faint);
}

void A_RocketTrail(MapObject& self) {
  S_PlaySound(self, Sound::Tendril);
  // Links go where the hook is, half a tic's travel behind and a whole tic's behind, which fills
  // the gap a fast hook leaves between calls.
  P_CreateMobj(self.x, self.y, self.z, Thing::HookChain);
  P_CreateMobj(self.x - self.vx / 2, self.y - self.vy / 2, self.z, Thing::HookChain);
  P_CreateMobj(self.x - self.vx, self.y - self.vy, self.z, Thing::HookChain);
}

void A_SmokeTrail(MapObject& self) {
  S_PlaySound(self, Sound::RocketFlight);
  P_CreatePuff(self);
  // The smoke starts one tic's travel behind the rocket and rises by one unit a tic.
  MapObject& smoke = P_CreateMobj(self.x - self.vx, self.y - self.vy, self.z, Thing::MissileSmoke);
  smoke.vz = kFracUnit;
}

void A_Sparks(MapObject& self) {
  constexpr Fixed kSpread = 10_units;
  // The offset is a multiple of 10 units, from -30 to 30 on each axis.
  const Fixed x = self.x + Difference(3) * kSpread;
  const Fixed y = self.y + Difference(3) * kSpread;
  MapObject& spark = P_CreateMobj(x, y, self.z, Thing::Spark);
  P_ChangeMobjState(spark, State{199});
  spark.vz = kFracUnit;
}

void A_ThrowMetalDebris(MapObject& self) { Throw(self, Thing::OverseerPlate, kAngle180, 9); }
void A_ThrowFleshDebris(MapObject& self) { Throw(self, Thing::LeaperArm, kAngle90, 10); }

void A_SpawnType28(MapObject& self) { P_CreateMobj(self, Thing::Drudge); }
void A_SpawnFlameBurst(MapObject& self) { P_CreateMobj(self, Thing::PhosphorusFire); }

void A_Burn(MapObject& self) {
  // The pull is added at each call, so the fall grows faster.
  self.vz -= 8_units;
  self.vx += Units(Difference(3));
  self.vy += Units(Difference(3));
  S_PlaySound(self, Sound::LargeFire);
  // Flames made below carry Dropped. They drift and sound like the first but stop here, or each
  // flame would go on making more.
  if (self.flags.Has(Flag::Dropped)) return;

  // The flame takes its y offset from the first draw.
  const int32_t y_offset = (P_GameRandom() + 12) & 31;
  // The sum wraps at 32: a draw of 19 gives 31, a draw of 20 gives 0. The offset is never
  // negative, so flames appear on one side only.
  const int32_t x_offset = (P_GameRandom() + 12) & 31;
  MapObject& flame = P_CreateMobj(self.x + Units(x_offset), self.y + Units(y_offset),
                                  self.z + 4_units, Thing::PhosphorusFire);
  flame.vx += Units(Difference(7));
  flame.vy += Units(Difference(7));
  flame.vz -= kFracUnit;
  flame.flags.Set(Flag::Dropped);
  flame.reaction_time = (P_GameRandom() & 3) + 2;
}

void A_FloatUp(MapObject& self) {
  self.flags.Set(Flag::NoGravity);
  // The speed is 0 to 3 units, so one thing in four just hangs where it is.
  self.vz = Units(P_GameRandom() & 3);
}

void A_ExplodeAsType112(MapObject& self) {
  MapObject& drop = P_CreateMobj(self, Thing::FireDrop, kDebrisRise);
  drop.vz = -kFracUnit;
  // The blast goes off while the thing passes for a Flame, so whatever looks at the type of its
  // cause sees fire. The real type must be put back before anything else reads it.
  const Thing type = self.type;
  self.type = Thing::Flame;
  P_BlastDamage(self, &self, 64);
  self.type = type;
}

void A_SectorFloorCheck(MapObject& self) {
  const Sector& sector = SectorOf(self);
  // Only a thing resting exactly on the floor is affected, not one above it.
  if (self.z != sector.floor_height) return;
  // The range starts below the marked sectors: special 0, the plain floor, kills too.
  if (sector.special <= kKillingFloorsUpTo) {
    P_DamageMobj(self, nullptr, nullptr, 999);
  } else if (sector.special == kCurrentSpecial) {
    // Less 100, the tens of the tag give the direction in eighths of a turn and the ones the
    // strength. Tag 123 leaves 23: 90 degrees, and a push of 3 * 4096, or 3/16 of a unit.
    const int32_t current = sector.tag - 100;
    P_AddThrust(self, static_cast<Angle>(current / 10) * kAngle45, (current % 10) * 4096);
  }
}

void A_BreakApart(MapObject& self) {
  // The whole sector changes, not just the thing: it goes dark and its floor drops at once to the
  // lowest one next to it.
  Sector& sector = SectorOf(self);
  sector.light = 0;
  sector.floor_height = P_LowestNeighbourFloor(sector);
  for (int piece = 0; piece < 8; ++piece) {
    // Counts on eight rubble types in a row, starting at Rubble1.
    MapObject& rubble = P_CreateMobj(self, Thing::Rubble1 + piece);
    const int32_t x1 = P_GameRandom() & 15;
    // This gives -7 to 15 units, so the rubble leans toward positive x, while y is even about
    // zero.
    rubble.vx = Units(x1 - (P_GameRandom() & 7));
    rubble.vy = Units(Difference(7));
    rubble.vz = Units(P_GameRandom() & 3) + 7_units;
  }
}

void A_DropForceField(MapObject& self) {
  self.flags.Clear(Flag::Pickup);
  self.flags.Clear(Flag::Solid);
  // Each line of the sector is tried, so one post can take down several fields around it.
  for (Line* line : SectorOf(self).lines) P_TakeDownForceField(*line);
}

void A_Blast512(MapObject& self) {
  P_BlastDamage(self, self.target, 512);
  // The screen stays lit until A_DarkenFlash sets this back to zero. Unlike the smaller blasts,
  // this one raises no noise.
  if (Player* player = TargetPlayer(self)) player->extra_light = 5;
}

void A_Blast192(MapObject& self) { Blast(self, 192); }
void A_Blast128(MapObject& self) { Blast(self, 128); }
void A_Blast64(MapObject& self) { Blast(self, 64); }
void A_Blast32(MapObject& self) { Blast(self, 32); }

void A_AlertTargetPlayer(MapObject& self) {
  if (TargetPlayer(self)) P_NoiseAlert(*self.target, self);
}

void A_DarkenFlash(MapObject& self) {
  if (Player* player = TargetPlayer(self)) player->extra_light = 0;
}

void A_PlayerDeathCry(MapObject& self) {
  S_PlaySound(self, self.health < -50 ? Sound::PlayerScream : Sound::PlayerDeath);
}

}  // namespace tw::quarle
