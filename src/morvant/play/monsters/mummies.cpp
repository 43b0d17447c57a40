// Mummies: fists, and the leaders' homing skulls; a soul rises from each ghost that falls.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {

void A_MummyPunch(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) {
    P_StrikeTarget(self, HitDamage(2));
    P_Sound(self, Sound::MummyPunch);
    return;
  }
  P_Sound(self, Sound::MummyAttack);
}

void A_MummyPunchOrSkull(MapObject& self) {
  if (!self.target) return;
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(2));
  if (MapObject* skull = P_LaunchMissileAt(self, *self.target, Thing::MummySkull)) {
    // The skull's `target` is the mummy that fired it, so its prey goes into special1, where
    // P_SteerSeeker looks for it. Left null, the skull would never turn.
    skull->special1.object = self.target;
  }
}

// As parts of a 2^32 circle, the threshold is about 14 degrees and the largest turn about 28.
void A_SkullSeek(MapObject& self) { P_SteerSeeker(self, 0xA000000, 0x14000000); }

void A_MummySoulRise(MapObject& self) {
  MapObject& soul = P_CreateMobj(self.x, self.y, self.z + 10_units, Thing::MummySoul);
  soul.vz = 1_units;
}

}  // namespace tw::morvant
