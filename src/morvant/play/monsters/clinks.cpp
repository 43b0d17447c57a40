// Clinks bite, and do nothing else.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {

void A_ClawBite(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) P_StrikeTarget(self, P_GameRandom() % 7 + 3);
}

}  // namespace tw::morvant
