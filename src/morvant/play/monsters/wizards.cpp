// Wizards fade to a ghost between their blasts.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {

constexpr Angle kWizardSpread = 0x4000000;

void A_BecomeVisible(MapObject& self) { self.flags.Clear(Flag::PartlyInvisible); }

void A_WizardFadeIn(MapObject& self) {
  A_TurnToTarget(self);
  self.flags.Clear(Flag::PartlyInvisible);
}

void A_WizardFadeOut(MapObject& self) {
  A_TurnToTarget(self);
  self.flags.Set(Flag::PartlyInvisible);
}

void A_WizardBlast(MapObject& self) {
  // Cleared ahead of the target test, so a wizard that has lost its target still becomes visible.
  self.flags.Clear(Flag::PartlyInvisible);
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(4));
  MapObject* blast = P_LaunchMissileAt(self, *self.target, Thing::WizardMissile);
  // The side shots copy the angle and climb of the first, so there are none if it failed to
  // launch. They fly 5.625 degrees to either side of it.
  if (!blast) return;
  P_LaunchBeside(self, *blast, Thing::WizardMissile, -kWizardSpread);
  P_LaunchBeside(self, *blast, Thing::WizardMissile, kWizardSpread);
}

}  // namespace tw::morvant
