// The monsters' missiles: bolts and rockets, the juggernaut's volleys, the laser and the fan.
#include "quarle/play/p_actions.h"
#include "quarle/play/p_enemy.h"
#include "world/m_random.h"
#include "world/p_geometry.h"

namespace tw::quarle {
namespace {

constexpr int32_t kMonsterSpectral = -2;
constexpr Angle kSlightTurn = 0x1000000;  // 1.40625 degrees.

// A health of 0 means the missile keeps the one its type gives it. The result is null when there
// was no target, so test it before use.
MapObject* Launch(MapObject& self, Thing type, int32_t health = 0) {
  if (!self.target) return nullptr;
  MapObject& missile = P_LaunchMissile(self, *self.target, type);
  if (health != 0) missile.health = health;
  return &missile;
}

}  // namespace

void A_PriestMissile(MapObject& self) { Launch(self, Thing::Hook); }

void A_SeekingMissile101(MapObject& self) {
  constexpr Fixed kRise = 32_units;
  if (!self.target) return;
  // The shooter itself is raised for the launch, so the rocket starts 32 units higher and is aimed
  // from there. The same amount is taken off afterwards.
  self.z += kRise;
  MapObject& rocket = P_LaunchMissile(self, *self.target, Thing::SeekingRocket);
  // The tracer is what the rocket seeks.
  rocket.tracer = self.target;
  self.z -= kRise;
}

void A_SpectralBolt(MapObject& self) { Launch(self, Thing::SpectralSphere, kMonsterSpectral); }

void A_LaunchSpectralShot(MapObject& self) { Launch(self, Thing::SpectralShot, kMonsterSpectral); }

void A_SeekingSpectralBolt(MapObject& self) {
  if (MapObject* bolt = Launch(self, Thing::SpectralSeeker, kMonsterSpectral)) {
    bolt->tracer = self.target;
  }
}

void A_TripleSpread(MapObject& self) {
  // The turns add up to 90, 270 and 360 degrees, so the shots go left, right and ahead. The last
  // brings the shooter back to its first angle.
  for (const Angle turn : {kAngle90, kAngle180, kAngle90}) {
    self.angle += turn;
    P_LaunchAimedMissile(self, Thing::SpectralShot);
  }
}

void A_LaserSpray(MapObject& self) {
  constexpr int kFirstTail = 8;
  constexpr int kLastTail = 2;
  if (!self.target) return;
  MapObject& laser = P_LaunchMissileFacing(self, *self.target, Thing::Laser);
  // A laser that burst on launch has lost its Missile flag, and then no tail is laid.
  if (!laser.flags.Has(Flag::Missile)) return;
  const Fixed spacing = thing_info[Thing::Laser].radius;
  const Fixed rise = laser.vz >> 2;
  // Seven pieces, at 8 down to 2 radii along the shooter's angle, each a quarter of the laser's
  // climb higher than the one before it in distance.
  for (int n = kFirstTail; n >= kLastTail; --n) {
    const Fixed along = n * spacing;
    MapObject& tail = P_CreateMobj(laser.x + M_FixedMultiply(along, Cosine(self.angle)),
                                   laser.y + M_FixedMultiply(along, Sine(self.angle)),
                                   laser.z + n * rise, Thing::LaserTail);
    tail.vx = laser.vx;
    tail.vy = laser.vy;
    tail.vz = laser.vz;
    // The shooter is recorded as the piece's target, the place where the blasts look for who is to
    // blame.
    tail.target = &self;
    P_TryMissileStart(tail);
  }
  // Done last because the pieces took their height from the laser's first position.
  laser.z += rise;
}

void A_LeapOrFire(MapObject& self) {
  constexpr Fixed kMuzzle = 8_units;
  constexpr Fixed kRocketRise = 16_units;
  constexpr Angle kFlameTurn = 0x8000000;  // 11.25 degrees.
  if (!self.target) return;
  // The raise lasts through the tests and launches below, so sight is also judged from up here.
  // Both the volley and the flame need it taken off again at the end.
  self.z += kMuzzle;
  // Near, with the wait run out, it throws a flame 11.25 degrees to the right. Otherwise it may
  // fire rockets.
  if (P_InLeapRange(self)) {
    A_TurnToTarget(self);
    self.angle -= kFlameTurn;
    P_LaunchMissileFacing(self, *self.target, Thing::JuggernautFlame);
  } else if (P_WantsMissile(self)) {
    A_TurnToTarget(self);
    // The first rocket starts 24 units up and flies straight. The other two start 8 units up,
    // about 1.4 degrees to the right and left.
    self.z += kRocketRise;
    P_LaunchMissileFacing(self, *self.target, Thing::JuggernautRocket);
    self.angle -= kSlightTurn;
    self.z -= kRocketRise;
    P_LaunchMissileFacing(self, *self.target, Thing::JuggernautRocket);
    self.angle += 2 * kSlightTurn;
    P_LaunchMissileFacing(self, *self.target, Thing::JuggernautRocket);
    P_ChangeMobjState(self, self.info().see_state);
    // Added after the state change. Until A_Pursue has counted it down, P_InLeapRange stays false
    // and the flame is not used.
    self.reaction_time += 15;
  } else {
    P_ChangeMobjState(self, self.info().see_state);
  }
  self.z -= kMuzzle;
}

namespace {
void FireFlameSideways(MapObject& self, Angle turn) {
  if (!self.target) return;
  // The angle is not put back, so repeated calls sweep the flame around by 5.625 degrees each.
  self.angle += turn;
  MapObject& flame = P_LaunchMissileFacing(self, *self.target, Thing::JuggernautFlame);
  // This replaces the climb that the launch aimed for, so the flame rises by one unit a tic
  // whatever the target's height.
  flame.vz = kFracUnit;
  flame.z += 16_units;
}
}  // namespace

void A_FireLeftMissile(MapObject& self) { FireFlameSideways(self, 0x4000000); }
// Angles are unsigned, so the subtraction wraps to a turn to the right.
void A_FireRightMissile(MapObject& self) { FireFlameSideways(self, Angle{0} - 0x4000000); }

void A_DoubleMissile(MapObject& self) {
  constexpr Fixed kRise = 32_units;
  if (!self.target) return;
  A_TurnToTarget(self);
  self.z += kRise;
  self.angle -= kSlightTurn;
  // The right grenade gets 9 units of extra lift and the left one 16, so they come down at
  // different distances.
  P_LaunchMissileFacing(self, *self.target, Thing::LeaperGrenade).vz += 9_units;
  self.angle += 2 * kSlightTurn;
  P_LaunchMissileFacing(self, *self.target, Thing::LeaperGrenade).vz += 16_units;
  self.z -= kRise;
}

void A_SpectralFan(MapObject& self) {
  constexpr Fixed kRise = 32_units;
  constexpr Angle kFanStep = 0x6666666;  // 9 degrees.
  constexpr int kFanBolts = 20;
  // One bolt starts above the caster and drops at 18 units a tic, with the target as its tracer.
  // The fan bolts get none.
  MapObject& bolt = P_CreateMobj(self, Thing::RainBolt, kRise);
  bolt.vz = -18_units;
  bolt.health = kMonsterSpectral;
  bolt.tracer = self.target;

  self.angle -= kAngle90;
  for (int i = 0; i < kFanBolts; ++i) {
    // The turn comes before the launch, so the bolts run from 81 degrees right of the caster's
    // facing to 90 degrees left.
    self.angle += kFanStep;
    MapObject& fan = P_LaunchAimedMissile(self, Thing::FanBolt);
    fan.health = kMonsterSpectral;
    fan.z = self.z + kRise;
  }
  // Twenty steps of nine degrees fall 8 units short of the half turn.
  self.angle -= kAngle90;
}

void A_TicDown(MapObject& self) {
  --self.reaction_time;
  // A count of 1 bursts the missile on this very call, and so does one that was already zero or
  // less.
  if (self.reaction_time >= 1) return;
  P_BurstMissile(self);
  // Without the flag it no longer counts as a missile in flight.
  self.flags.Clear(Flag::Missile);
}

}  // namespace tw::quarle
