// The stalker punches from close up and fires a homing missile from afar.
#include "net/d_loop.h"
#include "vell/play/monsters/monster.h"
#include "vell/play/p_attack.h"

namespace tw::vell {
namespace {

constexpr Fixed kShoulderHeight = 16_units;  // Above where other missiles start.
// 16.875 degrees, the most that one correction can turn the missile.
constexpr Angle kHomingTurn = 0xC000000;
constexpr Fixed kHomingClimb = kFracUnit / 8;
constexpr Fixed kChestHeight = 40_units;

void LeaveSmokeTrail(const MapObject& missile) {
  P_SpawnBulletPuff(missile);
  // The smoke appears where the missile was a tic ago.
  MapObject& smoke =
      P_CreateMobj(missile.x - missile.vx, missile.y - missile.vy, missile.z, Thing::MissileSmoke);
  smoke.vz = 1_units;
  P_ShortenTics(smoke);
}

// Turns by the shorter way and never past the goal. Facing 0, a wanted 90 gives 16.875 and a
// wanted 10 gives 10. Differences wrap around, so one above 180 means that the other way is
// shorter.
Angle TurnToward(Angle facing, Angle wanted) {
  const Angle turn = wanted - facing;
  if (turn > kAngle180) return -turn > kHomingTurn ? facing - kHomingTurn : wanted;
  return turn > kHomingTurn ? facing + kHomingTurn : wanted;
}

}  // namespace

void A_PunchSwingSound(MapObject& self) {
  if (!self.target) return;
  A_TurnToTarget(self);
  S_PlaySound(self, Sound::StalkerSwing);
}

void A_PunchAttack(MapObject& self) {
  A_TurnToTarget(self);
  if (!P_TargetInMeleeRange(self)) return;
  S_PlaySound(self, Sound::StalkerPunch);
  P_StrikeTarget(self, Roll(10) * 6);
}

void A_HomingMissileAttack(MapObject& self) {
  if (!self.target) return;
  A_TurnToTarget(self);
  // Lifts the stalker only for the launch, so that the missile starts higher; the same amount is
  // taken off right after.
  self.z += kShoulderHeight;
  MapObject& missile = P_LaunchMissileAt(self, *self.target, Thing::HomingMissile);
  self.z -= kShoulderHeight;
  // Gives the missile its first tic of movement in advance.
  missile.x += missile.vx;
  missile.y += missile.vy;
  // A_SteerHomingMissile follows the tracer.
  missile.tracer = self.target;
}

void A_SteerHomingMissile(MapObject& self) {
  // The program's clock, not the level's. Demos depend on it.
  if (gametic % 4 != 0) return;
  LeaveSmokeTrail(self);
  const MapObject* prey = self.tracer;
  // With its prey dead or gone the missile flies straight on, still trailing smoke.
  if (!prey || prey->health <= 0) return;

  const Angle wanted = R_AngleFromPoint(self, *prey);
  if (wanted != self.angle) P_TurnMissile(self, TurnToward(self.angle, wanted));
  const Fixed climb =
      (prey->z + kChestHeight - self.z) / P_TravelTime(self, *prey, self.info().speed);
  // The climb changes by a fixed eighth of a unit, so the missile closes in on the wanted slope by
  // steps and then swings around it.
  self.vz += climb < self.vz ? -kHomingClimb : kHomingClimb;
}

}  // namespace tw::vell
