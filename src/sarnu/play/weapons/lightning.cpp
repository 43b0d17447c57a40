// The mage's lightning: a bolt along the floor and one along the ceiling, each the other's
// partner, that zig-zag together, close in on what they touched and shed zaps as they go.
#include "sarnu/play/weapons/weapon.h"

namespace tw::sarnu {
namespace {

// Flies paired bolts that find each other through `link2`, while the ceiling bolt's `link1` holds
// the target for both. A_ArcFire launches and links the pair, then has A_ArcZap run on each.
// A_ArcZap first has A_ArcClip place and steer its bolt, then pays for a new zap out of the bolt's
// health. Each such zap keeps its bolt in its own `link2` and copies the bolt's speed until the
// bolt dies.
constexpr Fixed kZigZag = 1_units;
constexpr int32_t kZigZagLimit = 2;
constexpr int32_t kLifePerZap = 8;
constexpr Fixed kZapRise = 10_units;
constexpr Fixed kZapClimb = 20_units;
constexpr Fixed kLastZapClimb = 40_units;
constexpr int32_t kSoundChance = 160;

bool OnFloor(const MapObject& self) { return self.type == Thing::FloorArc; }

MapObject* PartnerOf(MapObject& self) { return Alive(self.link2); }

// The floor bolt chases what the ceiling bolt has touched.
MapObject* TargetOf(MapObject& self) {
  if (!OnFloor(self)) return self.link1;
  MapObject* partner = PartnerOf(self);
  return partner ? partner->link1.get() : nullptr;
}

// The floor bolt leads; the ceiling bolt follows it.
void ZigZag(MapObject& self) {
  // `scratch1` counts steps to the left and stays between -3 and 2: at 2 the step is to the right
  // whatever the roll, and at -3 it is to the left.
  MapObject* partner = PartnerOf(self);
  const int32_t chance = P_GameRandom();
  if ((chance > 128 && self.scratch1 < kZigZagLimit) || self.scratch1 < -kZigZagLimit) {
    const Angle left = self.angle + kAngle90;
    PushAlong(self, left, kZigZag);
    if (partner) PushAlong(*partner, left, kZigZag);
    ++self.scratch1;
  } else {
    PushAlong(self, self.angle - kAngle90, kZigZag);
    if (partner) PushAlong(*partner, partner->angle - kAngle90, kZigZag);
    --self.scratch1;
  }
}

}  // namespace

void A_ArcFire(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  P_SpendMana(player, Mana::Green);
  MapObject* floor = P_LaunchPlayerMissile(body, Thing::FloorArc);
  MapObject* ceiling = P_LaunchPlayerMissile(body, Thing::CeilingArc);
  // Either launch may yield nothing, so both links are set under a check. They must be in place
  // before A_ArcZap runs, since its steering looks up the partner.
  if (floor) {
    floor->link2 = ceiling;
    floor->scratch1 = 0;
  }
  if (ceiling) {
    ceiling->link2 = floor;
    ceiling->link1 = nullptr;
  }
  if (floor) A_ArcZap(*floor);
  if (ceiling) A_ArcZap(*ceiling);
  S_PlaySound(&body, Sound::MageLightningFire);
}

void A_ArcIdle(Player& player, PlayerSprite& overlay) {
  A_WeaponIdle(player, overlay);
  if (P_GameRandom() < kSoundChance) S_PlaySound(player.body.get(), Sound::MageLightningReady);
}

void A_ArcClip(MapObject& self) {
  if (OnFloor(self)) {
    self.z = self.floor_z;
  } else {
    self.z = self.ceiling_z - self.height;
  }
  MapObject* target = TargetOf(self);
  if (OnFloor(self)) ZigZag(self);
  if (!target) return;
  if (target->health <= 0) {
    P_BurstMissile(self);
    return;
  }
  self.angle = R_AngleFromPoint(self, *target);
  // Speed is cleared before the push so that it does not build up from call to call; this also
  // drops the zig-zag a floor bolt has just been given.
  self.vx = self.vy = 0;
  PushAlong(self, self.angle, self.info().speed >> 1);
}

void A_ArcZap(MapObject& self) {
  A_ArcClip(self);
  // Health is the bolt's supply of zaps: from 20 it sheds one at 12 and one at 4, and the third
  // call ends it.
  self.health -= kLifePerZap;
  if (self.health <= 0) {
    P_ChangeMobjState(self, self.info().death_state);
    return;
  }
  const bool floor = OnFloor(self);
  // A roll of 0 gives -128, which shifts the zap by half the bolt's radius.
  const int32_t y_scatter = P_GameRandom() - 128;
  const int32_t x_scatter = P_GameRandom() - 128;
  MapObject& zap =
      P_CreateMobj(self.x + x_scatter * self.radius / 256, self.y + y_scatter * self.radius / 256,
                   floor ? self.z + kZapRise : self.z - kZapRise, Thing::ArcZap);
  zap.link2 = &self;
  zap.vx = self.vx;
  zap.vy = self.vy;
  zap.target = self.target;
  zap.vz = floor ? kZapClimb : -kZapClimb;
  if (floor && P_GameRandom() < kSoundChance) {
    S_PlaySound(&self, Sound::MageLightningContinuous);
  }
}

void A_ArcZapFollow(MapObject& self) {
  MapObject* bolt = self.link2;
  if (IsDying(bolt)) {
    P_BurstMissile(self);
    return;
  }
  self.vx = bolt->vx;
  self.vy = bolt->vy;
}

void A_ArcLastZap(MapObject& self) {
  MapObject& zap = P_CreateMobj(self, Thing::ArcZap);
  P_ChangeMobjState(zap, State::ArcZapDie);
  zap.vz = kLastZapClimb;
}

void A_ArcRemovePartner(MapObject& self) {
  MapObject* partner = PartnerOf(self);
  // Both links are cut before the burst, so if the partner's death leads back here it finds no
  // partner and stops.
  self.link2 = nullptr;
  if (!partner) return;
  partner->link2 = nullptr;
  P_BurstMissile(*partner);
}

}  // namespace tw::sarnu
