// The spectral kinds: their touch, the rain and fan of bolts, the spectres that the dead set free,
// and the entity that splits in three.
#include "quarle/audio/s_sound.h"
#include "quarle/play/p_actions.h"
#include "quarle/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

// Marks what spectral missiles of monsters hit.
constexpr int32_t kMonsterSpectral = -2;

constexpr Fixed kRainSpeed = -18_units;

// Every release shares this upward kick, which is worked in raw fixed point: a roll of 128 gives
// 128 << 9 = 65536, one unit per tic.
MapObject& Release(const MapObject& self, Thing type) {
  MapObject& spectre = P_CreateMobj(self, type);
  spectre.vz = P_GameRandom() << 9;
  return spectre;
}

// Takes the difference of two rolls, so results near 0 come up most and the range is -mask to mask
// whole units. With mask 3, rolls of 1 and 3 give -2 units. The first roll has its own statement
// because C++ leaves the order of operands open, and swapped rolls would flip the sign.
Fixed Scatter(int mask) {
  const int32_t first = P_GameRandom() & mask;
  return Units(first - (P_GameRandom() & mask));
}

}  // namespace

void A_SpectralSpot(MapObject& self) {
  MapObject* target = self.target;
  if (!target) return;
  MapObject& spot = P_CreateMobj(target->x, target->y, kOnFloor, Thing::SpectralSpot);
  spot.target = &self;
  // A_SpectralRain picks the heavy bolt at 25 or less, so a thing that starts there gets it from
  // its first call.
  spot.threshold = 25;
  // Health serves as a mark here, not as hit points. A_SpectralRain and A_SpectralTrail hand it on
  // to what they create, so the mark travels with the attack.
  spot.health = kMonsterSpectral;
  spot.tracer = target;
}

void A_SpectralRain(MapObject& self) {
  constexpr Fixed kRainSpread = 50_units;
  if (self.threshold > 0) --self.threshold;
  self.vx += Scatter(3);
  self.vy += Scatter(3);

  // Scatter returns fixed point, and the shift brings it back to a plain -3 to 3. The spread can
  // then be multiplied without overflow: 2 becomes 100 units, and the bolt falls at most 150 units
  // away on either axis.
  const int32_t x_spread = Scatter(3) >> kFracBits;
  const int32_t y_spread = Scatter(3) >> kFracBits;
  // The count has already gone down this call: a threshold of 27 becomes 26 and still gives the
  // light bolt, while 26 becomes 25 and gives the heavy one.
  const Thing kind = self.threshold > 25 ? Thing::RainBolt : Thing::HeavyRainBolt;
  MapObject& around = P_CreateMobj(self.x + x_spread * kRainSpread, self.y + y_spread * kRainSpread,
                                   kOnCeiling, kind);
  MapObject& above = P_CreateMobj(self.x, self.y, kOnCeiling, Thing::RainBolt);
  for (MapObject* bolt : {&around, &above}) {
    bolt->vz = kRainSpeed;
    // The bolts name self's target as theirs, not self. For a spot made by A_SpectralSpot that is
    // the monster behind the attack.
    bolt->target = self.target;
    bolt->health = self.health;
  }
}

void A_SpectralTrail(MapObject& self) {
  // One tic of momentum is taken off, which puts the trail where self was a step ago.
  MapObject& trail = P_CreateMobj(self.x - self.vx, self.y - self.vy, self.z, Thing::SpectralTrail);
  trail.angle = self.angle;
  trail.health = self.health;
}

void A_SpectreChoice(MapObject& self) {
  // A remainder of 1 has no case, so about one choice in five passes without an attack.
  switch (P_GameRandom() % 5) {
    case 0:
      A_SpectralSpot(self);
      break;
    case 2:
      A_LaunchSpectralShot(self);
      break;
    case 3:
      A_SpectralFan(self);
      break;
    case 4:
      A_SeekingSpectralBolt(self);
      break;
    default:
      break;
  }
}

void A_WakeSpectre(MapObject& self) {
  // The search stops at the first match in thinker order, so one spectre at most is woken, and
  // without one nothing happens.
  MapObject* spectre = P_FirstOfType(Thing::WardenSpectre);
  if (!spectre) return;
  P_ChangeMobjState(*spectre, spectre->info().see_state);
  spectre->target = self.target;
}

void A_ReleaseSpectre67(MapObject& self) { Release(self, Thing::RainSpectre); }
void A_ReleaseSpectre70(MapObject& self) { Release(self, Thing::PrelateSpectre); }
void A_ReleaseSpectre71(MapObject& self) { Release(self, Thing::WardenSpectre); }
void A_ReleaseSpectre72(MapObject& self) { Release(self, Thing::TovarSpectre); }
void A_ReleaseSpectre73(MapObject& self) { Release(self, Thing::PriestSpectre); }

void A_SummonEntity(MapObject& self) {
  MapObject& entity = P_CreateMobj(self, Thing::Entity, 70_units);
  entity.vz = 5_units;
  // A_SplitEntity sets out its shards from entity_spawn and not from its own self, so this has to
  // have run before the split.
  entity_spawn = entity;
}

void A_SplitEntity(MapObject& self) {
  constexpr Fixed kFirstThrust = 5120000;  // 78.125
  constexpr Fixed kDrift = 4;
  // Two radii from the centre leave room between the shards: the side ones stand four radii apart,
  // and the front one about 2.8 radii from each of them.
  const Fixed reach = 2 * thing_info[Thing::EntityShard].radius;
  const Angle ways[] = {self.angle, self.angle + kAngle90, self.angle - kAngle90};
  bool first = true;
  for (const Angle way : ways) {
    MapObject& shard = P_CreateMobj(entity_spawn.x + M_FixedMultiply(reach, Cosine(way)),
                                    entity_spawn.y + M_FixedMultiply(reach, Sine(way)),
                                    entity_spawn.z, Thing::EntityShard);
    shard.target = self.target;
    // The order of turning and pushing differs on purpose of direction: the first shard turns
    // before the push and so is thrown at the target, while the others are pushed out sideways and
    // only then turn to face it.
    if (first) {
      A_TurnToTarget(shard);
      P_AddThrust(shard, shard.angle, kFirstThrust);
    } else {
      P_AddThrust(shard, way, kDrift);
      A_TurnToTarget(shard);
    }
    first = false;
  }
}

void A_SpectreChunkA(MapObject& self) {
  MapObject& chunk = P_CreateMobj(self, Thing::SpectreChunkA, 10_units);
  // Unequal masks make the throw lopsided: x runs from -7 to 15 units and y from -15 to 7.
  // A_SpectreChunkB swaps the masks and so leans the opposite way, with a lower rise.
  const int32_t x1 = P_GameRandom() & 15;
  chunk.vx = Units(x1 - (P_GameRandom() & 7));
  const int32_t y1 = P_GameRandom() & 7;
  chunk.vy = Units(y1 - (P_GameRandom() & 15));
  chunk.vz = Units(P_GameRandom() & 15);
}

void A_SpectreChunkB(MapObject& self) {
  MapObject& chunk = P_CreateMobj(self, Thing::SpectreChunkB, 10_units);
  const int32_t x1 = P_GameRandom() & 7;
  chunk.vx = Units(x1 - (P_GameRandom() & 15));
  const int32_t y1 = P_GameRandom() & 15;
  chunk.vy = Units(y1 - (P_GameRandom() & 7));
  chunk.vz = Units(P_GameRandom() & 7);
}

// Turns the missile by a limited step towards its tracer and rebuilds its horizontal momentum from
// the new angle. Without a living tracer it leaves the missile on its present course.
void A_SteerHoming(MapObject& self) {
  // 14/256 of a full circle, about 19.7 degrees for each call.
  constexpr Angle kMaxTurn = 0xE000000;
  constexpr Fixed kAim = 40_units;
  constexpr Fixed kClimb = kFracUnit / 8;
  const MapObject* tracer = self.tracer;
  if (!tracer || tracer->health <= 0) return;
  const Angle wanted = R_AngleFromPoint(self, *tracer);
  const Angle turn = wanted - self.angle;
  // Angles wrap round, so a difference below half a circle means a turn to the left and the rest a
  // turn to the right. From 10 degrees to a wanted 350 the difference is 340. Its negation, 20, is
  // capped at 19.7, and the missile ends near 350.3.
  if (turn < kAngle180) {
    self.angle += std::min(turn, kMaxTurn);
  } else {
    self.angle -= std::min(Angle{0} - turn, kMaxTurn);
  }
  // Kept at 1 or more because the flight time below divides by it.
  const Fixed speed = std::max(1, self.info().speed);
  self.vx = M_FixedMultiply(speed, Cosine(self.angle));
  self.vy = M_FixedMultiply(speed, Sine(self.angle));
  const Fixed flight = std::max(1, P_QuickDistance(self, *tracer) / speed);
  // The climb is nudged by an eighth of a unit, never set outright. If the tracer is level and 10
  // tics away, the aim 40 units above its base asks for 4 units per tic, so a missile rising at 1
  // gets 1.125.
  self.vz += (tracer->z - self.z + kAim) / flight < self.vz ? -kClimb : kClimb;
}

}  // namespace tw::quarle
