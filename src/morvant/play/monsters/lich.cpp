// The lich: a bite, ice balls that shatter, columns of fire and whirlwinds that follow their prey.
#include "morvant/play/monsters/monster.h"
#include "world/p_motion.h"

namespace tw::morvant {
namespace {

constexpr Fixed kNearRange = 512_units;
constexpr int kStackedFires = 5;
constexpr int32_t kWhirlwindLife = 700;
constexpr int32_t kWhirlwindSoundTics = 50;

struct Odds {
  int32_t ice;   // Below this, an ice ball.
  int32_t fire;  // Below this, a fire column; else a whirlwind.
};
// Out of 256 rolls: 50 ice balls, 100 fire columns and 106 whirlwinds.
constexpr Odds kNearOdds{50, 150};
// Out of 256 rolls: 150 ice balls, 50 fire columns and 56 whirlwinds.
constexpr Odds kFarOdds{150, 200};

void FireColumn(MapObject& self) {
  MapObject* base = P_LaunchMissileAt(self, *self.target, Thing::FireColumn);
  if (!base) return;
  P_ChangeMobjState(*base, State::FireColumn);
  // The fires copy the base's course and so travel with it, while A_FireColumnGrow lifts each to
  // its own height.
  for (int i = 0; i < kStackedFires; ++i) {
    MapObject& fire = P_CreateMobj(base->x, base->y, base->z, Thing::FireColumn);
    if (i == 0) P_Sound(self, Sound::LichAttack1);
    fire.target = base->target;
    fire.angle = base->angle;
    fire.vx = base->vx;
    fire.vy = base->vy;
    fire.vz = base->vz;
    // Harmless while it rises; A_FireColumnGrow gives the damage back at the top.
    fire.damage = 0;
    // The number of rises left: 2, 4, 6, 8 and 10. At 9 units each, the fires end up 18 to 90
    // units above the base.
    fire.health = (i + 1) * 2;
    P_CheckMissileLaunch(fire);
  }
}

void Whirlwind(MapObject& self) {
  MapObject* wind = P_LaunchMissileAt(self, *self.target, Thing::Whirlwind);
  if (!wind) return;
  wind->z -= 32_units;
  // The prey to follow, kept apart from the missile's own target field.
  wind->special1.object = self.target;
  wind->special2.value = kWhirlwindSoundTics;
  wind->health = kWhirlwindLife;
  P_Sound(self, Sound::LichAttack3);
}

}  // namespace

void A_LichAttack(MapObject& self) {
  if (!self.target) return;
  P_Face(self, *self.target);
  if (P_TargetInMeleeRange(self)) return P_StrikeTarget(self, HitDamage(6));
  // Farther than 512 units, ice balls become three times as likely.
  const Odds odds = P_QuickDistance(self, *self.target) > kNearRange ? kFarOdds : kNearOdds;
  const int32_t roll = P_GameRandom();
  if (roll < odds.ice) {
    P_LaunchMissileAt(self, *self.target, Thing::IceBall);
    P_Sound(self, Sound::LichAttack2);
  } else if (roll < odds.fire) {
    FireColumn(self);
  } else {
    Whirlwind(self);
  }
}

void A_WhirlwindFollow(MapObject& self) {
  // The health serves as a lifetime: from 700, the 234th call takes it below zero.
  self.health -= 3;
  if (self.health < 0) {
    P_Halt(self);
    P_ChangeMobjState(self, self.info().death_state);
    self.flags.Clear(Flag::Missile);
    return;
  }
  // Also a countdown: from 50 the first sound comes on the 17th call, and later ones wait 58 to
  // 89.
  self.special2.value -= 3;
  if (self.special2.value < 0) {
    self.special2.value = 58 + (P_GameRandom() & 31);
    P_Sound(self, Sound::LichAttack3);
  }
  const MapObject* prey = self.special1.object;
  // Prey that is partly invisible is not steered after, so the whirlwind keeps its present course.
  if (prey && prey->flags.Has(Flag::PartlyInvisible)) return;
  P_SteerSeeker(self, 0xA000000, 0x1E000000);
}

void A_IceShatter(MapObject& self) {
  for (int i = 0; i < 8; ++i) {
    MapObject& shard = P_CreateMobj(self.x, self.y, self.z, Thing::IceShard);
    shard.target = self.target;
    // Eight steps of 45 degrees send the shards out in a full circle.
    P_SetCourse(shard, kAngle45 * static_cast<Angle>(i), shard.info().speed);
    shard.vz = -39321;  // -0.6 units.
    P_CheckMissileLaunch(shard);
  }
}

void A_FireColumnGrow(MapObject& self) {
  self.z += 9_units;
  // A fire created with health 4 returns here three times and settles on the fourth call, 36 units
  // up.
  if (--self.health != 0) return;
  self.damage = self.info().damage;
  P_ChangeMobjState(self, State::FireColumn);
}

}  // namespace tw::morvant
