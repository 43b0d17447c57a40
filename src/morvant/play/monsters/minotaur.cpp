// The minotaur: a punch, a charge, a fan of fire and fire that runs along the floor.
#include "morvant/play/monsters/monster.h"
#include "morvant/play/p_player.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr Fixed kChargeSpeed = 13_units;
// Counted in calls of A_MinotaurRush: 17 of them leave a puff, and the next one ends the charge.
constexpr int32_t kChargeTics = 17;
// A full circle is 2^32, so 0x4000000 is a 64th of it, 5.625 degrees, and the narrow fan is half
// that.
constexpr Angle kWideFan = 0x4000000;
constexpr Angle kNarrowFan = 0x2000000;

// A player hit hard enough is knocked down a little.
void Stagger(MapObject& victim) {
  if (victim.player) victim.player->view_delta = -16_units;
}

}  // namespace

void A_MinotaurPunch(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, Sound::StaffPowered);
  if (!P_TargetInMeleeRange(self)) return;
  P_StrikeTarget(self, HitDamage(4));
  Stagger(*self.target);
}

void A_MinotaurChooseAttack(MapObject& self) {
  if (!self.target) return;
  MapObject& target = *self.target;
  P_Sound(self, Sound::MinotaurSight);
  const Fixed distance = P_QuickDistance(self, target);
  const bool level_with_head = target.top() > self.z && target.top() < self.top();
  // The roll stands last, so a random number is drawn only when height and distance fit, and a
  // failed roll goes on to the floor fire test with a second number. At 600 units neither branch
  // draws one, and he merely turns to the target.
  if (level_with_head && distance > 64_units && distance < 512_units && P_GameRandom() < 150) {
    P_ChangeMobjStateSilently(self, State::MinotaurCharge);
    self.flags.Set(Flag::Charging);
    P_Face(self, target);
    P_SetCourse(self, self.angle, kChargeSpeed);
    self.special1.value = kChargeTics;
  } else if (target.z == target.floor_z && distance < 576_units && P_GameRandom() < 220) {
    P_ChangeMobjState(self, State::MinotaurFloorFireAttack);
    self.special2.value = 0;
  } else {
    P_Face(self, target);
  }
}

void A_MinotaurRush(MapObject& self) {
  if (self.special1.value == 0) {
    self.flags.Clear(Flag::Charging);
    P_ChangeMobjState(self, self.info().see_state);
    return;
  }
  MapObject& puff = P_CreateMobj(self.x, self.y, self.z, Thing::FurnacePuff);
  puff.vz = 2_units;
  --self.special1.value;
}

void A_MinotaurFan(MapObject& self) {
  if (!self.target) return;
  P_Sound(self, Sound::MinotaurAttack2);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(5));
  MapObject* fire = P_LaunchMissileAt(self, *self.target, Thing::MinotaurFanMissile);
  // No fan without its middle shot: the other four take their angle and upward momentum from it.
  if (!fire) return;
  P_Sound(*fire, Sound::MinotaurAttack2);
  for (const Angle turn : {-kWideFan, kWideFan, -kNarrowFan, kNarrowFan}) {
    P_LaunchBeside(self, *fire, Thing::MinotaurFanMissile, turn);
  }
}

void A_MinotaurFloorFire(MapObject& self) {
  if (!self.target) return;
  if (P_TargetInMeleeRange(self)) {
    // Held before the blow, so the stagger reaches the one who was struck even if the damage
    // changes self.target.
    MapObject& victim = *self.target;
    P_StrikeTarget(self, HitDamage(5));
    Stagger(victim);
  } else if (MapObject* fire = P_LaunchMissileAt(self, *self.target, Thing::FloorFire)) {
    P_Sound(*fire, Sound::MinotaurAttack1);
  }
  // Repeats the fire at 192 chances in 256. The 1 in special2 keeps the repeat from repeating
  // itself, until A_MinotaurChooseAttack zeroes it for the next attack.
  if (self.special2.value == 0 && P_GameRandom() < 192) {
    P_ChangeMobjState(self, State::MinotaurSecondFloorFire);
    self.special2.value = 1;
  }
}

void A_FloorFireTrail(MapObject& self) {
  self.z = self.floor_z;
  // Each axis is shifted by at most 255 << 10, just under 4 units; y is drawn before x.
  const Fixed dy = P_RandomSpread() << 10;
  const Fixed dx = P_RandomSpread() << 10;
  MapObject& trail = P_CreateMobj(self.x + dx, self.y + dy, kOnFloor, Thing::FloorFireTrail);
  trail.target = self.target;
  trail.vx = 1;  // So that it is tested where it stands.
  P_CheckMissileLaunch(trail);
}

}  // namespace tw::morvant
