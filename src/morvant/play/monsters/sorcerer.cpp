// The first sorcerer, on his mount: hurried after pain, volleys of fire, and when he falls the
// second sorcerer rises from the remains.
#include "morvant/play/monsters/monster.h"

namespace tw::morvant {
namespace {

constexpr int32_t kHurriedSteps = 20;
constexpr Angle kVolleySpread = 0x3000000;

}  // namespace

void A_SorcererPain(MapObject& self) {
  self.special1.value = kHurriedSteps;
  A_PainCry(self);
}

// Each step after being hurt is 3 tics shorter, with no lower bound: the chase states are long
// enough for that.
void A_SorcererPursue(MapObject& self) {
  if (self.special1.value != 0) {
    self.tics -= 3;
    --self.special1.value;
  }
  A_PursueTarget(self);
}

void A_SorcererAttack(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, self.info().attack_sound);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(8));

  const int32_t spawn_health = self.info().spawn_health;
  MapObject* ball = P_LaunchMissileAt(self, *self.target, Thing::SorcererMissile);
  if (self.health > spawn_health / 3 * 2) return;
  if (ball) {
    P_LaunchBeside(self, *ball, Thing::SorcererMissile, -kVolleySpread);
    P_LaunchBeside(self, *ball, Thing::SorcererMissile, kVolleySpread);
  }
  if (self.health >= spawn_health / 3) return;
  // Badly hurt, he fires every other volley twice.
  if (self.special1.value != 0) {
    self.special1.value = 0;
  } else {
    self.special1.value = 1;
    P_ChangeMobjState(self, State::SorcererVolley);
  }
}

void A_SorcererRider(MapObject& self) {
  self.flags.Clear(Flag::Solid);
  MapObject& rider = P_CreateMobj(self.x, self.y, self.z, Thing::Sorcerer2);
  P_ChangeMobjState(rider, State::SorcererRise);
  rider.angle = self.angle;
  rider.target = self.target;
}

void A_ZapSound(MapObject&) { P_LoudSound(Sound::SorcererZap); }
void A_RiseSound(MapObject&) { P_LoudSound(Sound::SorcererRise); }
void A_LoudSightSound(MapObject&) { P_LoudSound(Sound::SorcererSight); }

}  // namespace tw::morvant
