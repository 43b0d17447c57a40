// The bombardier fires three pairs of fireballs: to the left, to the right, then either side.
#include "vell/play/monsters/monster.h"

namespace tw::vell {
namespace {

// An eighth of a right angle, 11.25 degrees.
constexpr Angle kSpread = kAngle90 / 8;

MapObject& LaunchFireball(MapObject& self) {
  return P_LaunchMissileAt(self, P_TargetOrDummy(self.target), Thing::HeavyFireball);
}

// The turn is added to the course the fireball already has from its launch, not to the way the
// bombardier faces.
void LaunchFireballAside(MapObject& self, Angle turn) {
  MapObject& fireball = LaunchFireball(self);
  P_TurnMissile(fireball, fireball.angle + turn);
}

}  // namespace

void A_RaiseArmsSound(MapObject& self) {
  A_TurnToTarget(self);
  S_PlaySound(self, Sound::BombardierAttack);
}

void A_TwinFireballs1(MapObject& self) {
  A_TurnToTarget(self);
  self.angle += kSpread;
  LaunchFireball(self);
  LaunchFireballAside(self, kSpread);
}

// The mirror of the first pair, with the second fireball turned twice as far: 22.5 degrees.
void A_TwinFireballs2(MapObject& self) {
  A_TurnToTarget(self);
  self.angle -= kSpread;
  LaunchFireball(self);
  LaunchFireballAside(self, -(kSpread * 2));
}

// Neither fireball keeps the launch course: they pass 5.625 degrees to each side of it.
void A_TwinFireballs3(MapObject& self) {
  A_TurnToTarget(self);
  LaunchFireballAside(self, -(kSpread / 2));
  LaunchFireballAside(self, kSpread / 2);
}

}  // namespace tw::vell
