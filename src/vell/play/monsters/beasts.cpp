// Monsters that claw or bite, and mostly throw something at what they cannot reach: the clawer, the
// biters, the floater, the warlord and the champion.
#include "vell/play/monsters/monster.h"

namespace tw::vell {

void A_ClawOrFireball(MapObject& self) {
  if (!self.target) return;
  A_TurnToTarget(self);
  if (P_TargetInMeleeRange(self)) {
    S_PlaySound(self, Sound::Claw);
    P_StrikeTarget(self, Roll(8) * 3);
  } else {
    P_LaunchMissileAt(self, *self.target, Thing::Fireball);
  }
}

void A_BiteAttack(MapObject& self) {
  A_TurnToTarget(self);
  if (P_TargetInMeleeRange(self)) P_StrikeTarget(self, Roll(10) * 4);
}

void A_BiteOrBall(MapObject& self) {
  if (!self.target) return;
  A_TurnToTarget(self);
  if (P_TargetInMeleeRange(self)) {
    P_StrikeTarget(self, Roll(6) * 10);
  } else {
    P_LaunchMissileAt(self, *self.target, Thing::ShockBall);
  }
}

void A_ClawOrBall(MapObject& self) {
  if (!self.target) return;
  if (P_TargetInMeleeRange(self)) {
    S_PlaySound(self, Sound::Claw);
    P_StrikeTarget(self, Roll(8) * 10);
  } else {
    P_LaunchMissileAt(self, *self.target, Thing::AcidBall);
  }
}

}  // namespace tw::vell
