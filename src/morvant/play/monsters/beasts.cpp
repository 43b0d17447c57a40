// Beasts: a claw up close, and fire balls that leave smoke behind, as the volcano's blasts do.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {

void A_BeastClawOrBall(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(3));
  P_LaunchMissileAt(self, *self.target, Thing::BeastBall);
}

void A_SmokePuff(MapObject& self) {
  if (P_GameRandom() <= 64) return;
  const Fixed dz = P_RandomSpread() << 10;
  const Fixed dy = P_RandomSpread() << 10;
  const Fixed dx = P_RandomSpread() << 10;
  P_CreateMobj(self.x + dx, self.y + dy, self.z + dz, Thing::BeastPuff);
}

}  // namespace tw::morvant
