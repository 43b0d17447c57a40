// The Wraiths float, drain the health of those they touch, and leave trails of embers; a buried
// one rises out of the floor.
#include "sarnu/play/monsters/monster.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_monsters.h"
#include "sarnu/play/p_motion.h"
#include "sarnu/play/p_scenery.h"
#include "world/p_angles.h"

namespace tw::sarnu {
namespace {

constexpr Fixed kFloatHeight = 48_units;

// Placed beside the Wraith without relinking, as these pieces are never collided with.
MapObject& SpawnSpark(MapObject& self, Thing type, int shift) {
  MapObject& spark = SpawnPiece(self, self, type);
  // A shift of 12 spreads by up to 8 units either way, 11 by up to 4; the height adds just under
  // 4.
  spark.x += RandomOffset(shift);
  spark.y += RandomOffset(shift);
  spark.z += P_GameRandom() << 10;
  return spark;
}

bool IsSpike(const MapObject& self) {
  return self.type == Thing::RaisedSpike || self.type == Thing::SunkSpike;
}

}  // namespace

// Call it until it returns true. The clip measures how far down the object is: one 72 units high
// needs 72 calls, or 12 if it is a spike. The last step may carry the clip past the height.
bool P_SinkIntoFloor(MapObject& self) {
  const Fixed depth = self.info().height;
  if (self.floor_clip >= depth) return true;
  self.floor_clip += IsSpike(self) ? 6_units : 1_units;
  return self.floor_clip >= depth;
}

bool P_RiseFromFloor(MapObject& self) {
  if (self.floor_clip <= 0) return true;
  // A spike rises by the whole units in scratch2, which has to be above zero for it to arrive. The
  // clip ends at exactly 0: from 3, others go to 1, then -1, which is set to 0.
  self.floor_clip -= IsSpike(self) ? Units(self.scratch2) : 2_units;
  if (self.floor_clip > 0) return false;
  self.floor_clip = 0;
  return true;
}

void P_WraithSparkle(MapObject& wraith) {
  // One roll serves both tests: 0 to 9 gives a spark, 10 to 19 an ember, 20 to 24 both, and the
  // rest nothing.
  const int32_t chance = P_GameRandom();
  if (chance < 10 || (chance >= 20 && chance < 25)) SpawnSpark(wraith, Thing::WraithSpark, 12);
  if (chance >= 10 && chance < 25) SpawnSpark(wraith, Thing::WraithEmber, 11);
}

void A_WraithSetup(MapObject& self) {
  self.z += kFloatHeight;
  // The bobbing of A_WraithPursue starts from this index.
  self.scratch1 = 0;
}

void A_WraithEmergeSetup(MapObject& self) {
  self.flags2.Clear(Flag2::NotDrawn);
  self.flags2.Clear(Flag2::NonShootable);
  self.flags.Set(Flag::Solid);
  self.flags.Set(Flag::Shootable);
  // Fully sunk, which is where P_RiseFromFloor has to start from.
  self.floor_clip = self.info().height;
}

void A_WraithEmerge(MapObject& self) {
  if (P_RiseFromFloor(self)) P_ChangeMobjState(self, State::WraithRun);
  P_ScatterSpikeDirt(self, self.radius);
}

void A_WraithDrain(MapObject& self) {
  if (!P_InMeleeReach(self) || P_GameRandom() >= 220) return;
  const int32_t damage = HitDice(2);
  P_StrikeTarget(self, damage);
  // It gains what was rolled, 2 to 16, whatever the target really lost.
  self.health += damage;
}

void A_WraithBolt(MapObject& self) {
  if (!self.target) return;
  // A missile that bursts at its start comes back as null and makes no firing sound.
  if (P_LaunchMissile(self, self.target, Thing::WraithBolt))
    P_Sound(self, Sound::WraithMissileFire);
}

void A_WraithTrail2(MapObject& self) {
  for (int i = 0; i < 2; ++i) {
    MapObject& trail = SpawnPiece(self, self, Thing::WraithTrail);
    const bool leftward = P_GameRandom() < 128;
    // At most just under 90 degrees, so the trails fan out ahead. The two speeds are drawn apart,
    // each from 1 to nearly 1.5 units before the cosine or sine.
    const Angle turn = static_cast<Angle>(P_GameRandom()) << 22;
    const Angle angle = leftward ? self.angle + turn : self.angle - turn;
    trail.vz = 0;
    trail.vx = M_FixedMultiply((P_GameRandom() << 7) + 1_units, Cosine(angle));
    trail.vy = M_FixedMultiply((P_GameRandom() << 7) + 1_units, Sine(angle));
    trail.floor_clip = 10_units;
  }
}

void A_WraithDrips(MapObject& self) {
  const int32_t drips = P_GameRandom() % 15;
  for (int32_t i = 0; i < drips; ++i) SpawnSpark(self, Thing::WraithDrip, 11);
}

void A_WraithWatch(MapObject& self) { A_WatchForEnemy(self); }

void A_WraithPursue(MapObject& self) {
  self.z += FloatBob(self.scratch1);
  // Steps of 2 through 64 offsets repeat after 32 calls. The offset is added to z, not set, so the
  // changes build up.
  self.scratch1 = (self.scratch1 + 2) & 63;
  A_Pursue(self);
  P_WraithSparkle(self);
}

}  // namespace tw::sarnu
