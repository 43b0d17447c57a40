// Knights chop up close and throw axes from afar; the red axes of their ghosts drip blood.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {

void A_AxeAttack(MapObject& self) {
  if (!self.target) return;
  if (P_TargetInMeleeRange(self)) {
    P_StrikeTarget(self, HitDamage(3));
    P_Sound(self, Sound::KnightChop);
    return;
  }
  P_Sound(self, self.info().attack_sound);
  const bool red = self.type == Thing::KnightGhost || P_GameRandom() < 40;
  P_LaunchMissileAt(self, *self.target, red ? Thing::RedAxe : Thing::KnightAxe);
}

void A_BloodDrip(MapObject& self) {
  const Fixed dy = P_RandomSpread() << 11;
  const Fixed dx = P_RandomSpread() << 11;
  MapObject& drop = P_CreateMobj(self.x + dx, self.y + dy, self.z, Thing::Blood);
  P_Scatter(drop, 10);
  drop.flags2.Set(Flag2::LowGravity);
}

}  // namespace tw::morvant
