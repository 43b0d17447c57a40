// Monsters with guns: the four soldiers, the two striders and the colossus.
#include "vell/play/monsters/monster.h"
#include "vell/play/p_attack.h"

namespace tw::vell {
namespace {

void FireBullets(MapObject& self, Sound sound, int bullets) {
  if (!self.target) return;
  S_PlaySound(self, sound);
  A_TurnToTarget(self);
  // Read after the turn, so that the aim and the scatter both start from the direction of the
  // target.
  const Angle facing = self.angle;
  // One slope serves the whole volley: the bullets scatter sideways but not up or down.
  const Fixed slope = P_AutoAimSlope(self, facing, kMissileRange).slope;
  for (int bullet = 0; bullet < bullets; ++bullet) {
    // Each step of the spread is 1/4096 of a full turn, about 0.09 degrees.
    const Angle angle = facing + (P_RandomSpread() << 20);
    const int32_t damage = Roll(5) * 3;
    P_FireHitscan(self, angle, kMissileRange, slope, damage);
  }
}

void FireMissile(MapObject& self, Thing type) {
  if (!self.target) return;
  A_TurnToTarget(self);
  P_LaunchMissileAt(self, *self.target, type);
}

// `stubbornness` is the chance out of 256 of firing on without looking.
void KeepFiring(MapObject& self, int32_t stubbornness) {
  A_TurnToTarget(self);
  // Passing this test leaves the state alone, even if the target is dead or hidden.
  if (P_GameRandom() < stubbornness) return;
  if (!self.target || self.target->health <= 0 || !P_CanSee(self, *self.target)) {
    // Back to the chase.
    P_ChangeMobjState(self, self.info().see_state);
  }
}

}  // namespace

void A_SingleBulletAttack(MapObject& self) { FireBullets(self, Sound::Pistol, 1); }
void A_TripleBulletAttack(MapObject& self) { FireBullets(self, Sound::Shotgun, 3); }
void A_RapidBulletAttack(MapObject& self) { FireBullets(self, Sound::Shotgun, 1); }

void A_PlasmaBoltAttack(MapObject& self) { FireMissile(self, Thing::PlasmaBolt); }
void A_RocketAttack(MapObject& self) { FireMissile(self, Thing::Rocket); }

// Fires on unchecked in 40 of 256 cases, about 16 percent; the long version does so in 10, about 4
// percent.
void A_KeepFiringCheck(MapObject& self) { KeepFiring(self, 40); }
void A_KeepFiringCheckLong(MapObject& self) { KeepFiring(self, 10); }

}  // namespace tw::vell
