// The charging skull, which is its own missile, and the spitter that makes more of them.
#include "vell/play/monsters/monster.h"
#include "vell/play/p_motion.h"
#include "vell/play/p_move.h"

namespace tw::vell {
namespace {

constexpr Fixed kChargeSpeed = 20_units;
constexpr int kSkullLimit = 20;  // A spitter holds back while the level has more than this.

// Goes through every object of the level, and counts skulls whatever their health.
int CountSkulls() {
  int count = 0;
  for (const MapObject& thing : Thinkers<MapObject>()) count += thing.type == Thing::ChargingSkull;
  return count;
}

void P_SpitSkull(MapObject& self, Angle angle) {
  // With exactly 20 skulls one more is still made; with 21 none is.
  if (CountSkulls() > kSkullLimit) return;
  // One and a half times both radii plus 4 units: radii of 30 and 16 give 73.
  const Fixed clearance = 4_units + 3 * (self.radius + thing_info[Thing::ChargingSkull].radius) / 2;
  const Vector2 out = Polar(angle, clearance);
  MapObject& skull =
      P_CreateMobj(self.x + out.x, self.y + out.y, self.z + 8_units, Thing::ChargingSkull);
  // Tries the skull on the spot where it was made. If it does not fit, it is killed at once rather
  // than left stuck.
  if (!P_AttemptMove(skull, skull.x, skull.y)) {
    P_ApplyDamage(skull, &self, &self, kCertainDeath);
    return;
  }
  skull.target = self.target;
  A_ChargeAttack(skull);
}

}  // namespace

void A_ChargeAttack(MapObject& self) {
  const MapObject* target = self.target;
  if (!target) return;
  self.flags.Set(Flag::Charging);
  if (self.info().attack_sound != Sound::None) S_PlaySound(self, self.info().attack_sound);
  A_TurnToTarget(self);
  P_SetCourse(self, self.angle, kChargeSpeed);
  // Aims at the middle of the target's height: 40 units of difference over 10 tics give 4 units a
  // tic.
  self.vz =
      (target->z + (target->height >> 1) - self.z) / P_TravelTime(self, *target, kChargeSpeed);
}

void A_SpitSkullAttack(MapObject& self) {
  if (!self.target) return;
  A_TurnToTarget(self);
  P_SpitSkull(self, self.angle);
}

void A_SpitSkullsOnDeath(MapObject& self) {
  A_BecomeNonSolid(self);
  // To the left, behind and to the right. The limit is checked anew for each, so the later ones
  // may be held back.
  for (const Angle turn : {kAngle90, kAngle180, kAngle270}) P_SpitSkull(self, self.angle + turn);
}

}  // namespace tw::vell
