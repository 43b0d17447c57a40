// The ballmace: balls that drop and bounce, lobbed balls that split, and the seeking death ball.
#include "morvant/play/weapons/weapon.h"

namespace tw::morvant {
namespace {

constexpr int32_t kLobChance = 28;
constexpr int32_t kDropOffTics = 16;  // Counted down by 4 at each of its frames.
constexpr Fixed kDropSpeed = 7_units;
constexpr Fixed kLobHeight = 28_units;
constexpr Fixed kLowGravityDrop = 10_units;
constexpr Fixed kLobRise = 2_units;
constexpr int32_t kBounced = 1234;  // A mace ball's special 1 once it has bounced.
constexpr int kSearchDirections = 16;
constexpr Fixed kSearchRange = 640_units;

bool OnFloor(const MapObject& ball) { return ball.z <= ball.floor_z; }

bool OverLiquid(const MapObject& ball) {
  return OnFloor(ball) && P_FloorTerrain(ball) != Terrain::Solid;
}

// The ball stops in the air where it burst.
void Burst(MapObject& ball, Sound sound) {
  ball.flags.Set(Flag::NoGravity);
  ball.flags2.Clear(Flag2::LowGravity);
  S_PlaySound(&ball, sound);
}

void Rebound(MapObject& ball) {
  ball.vz = ball.vz * 192 >> 8;
  P_ChangeMobjState(ball, ball.info().spawn_state);
}

// The death ball's next victim: the first thing in reach around it other than who threw it.
MapObject* FindVictim(const MapObject& ball) {
  for (int i = 0; i < kSearchDirections; ++i) {
    const Angle angle = kAngle45 / 2 * static_cast<Angle>(i);
    Actor* found = P_AutoAimSlope(ball, angle, kSearchRange).target;
    if (found && found != ball.target) return AsMapObject(found);
  }
  return nullptr;
}

}  // namespace

void A_MaceShot(Player& player, PlayerSprite& overlay) {
  if (P_GameRandom() < kLobChance) {
    A_MaceLob(player, overlay);
    return;
  }
  if (!HasACharge(player)) return;
  SpendAmmo(player, 1);
  overlay.x = Units((P_GameRandom() & 3) - 2);
  overlay.y = kWeaponTop + Units(P_GameRandom() & 3);
  MapObject& body = *player.body;
  const Angle angle = body.angle + static_cast<Angle>(((P_GameRandom() & 7) - 4) << 24);
  if (MapObject* ball = P_LaunchPlayerMissileAngle(body, Thing::MaceBall, angle)) {
    ball->special1.value = kDropOffTics;
  }
}

// Only low gravity lowers the lob, whatever the feet stand in.
void A_MaceLob(Player& player, PlayerSprite&) {
  if (!HasACharge(player)) return;
  SpendAmmo(player, 1);
  MapObject& body = *player.body;
  const Fixed drop = body.flags2.Has(Flag2::LowGravity) ? kLowGravityDrop : 0;
  MapObject& ball = P_CreateMobj(body.x, body.y, body.z + kLobHeight - drop, Thing::LobbedBall);
  ball.vz = kLobRise + (player.look_dir << 11);
  ball.target = &body;
  ball.angle = body.angle;
  ball.z += player.look_dir << 12;
  P_SendAlong(ball, body.angle, ball.info().speed, body.vx >> 1, body.vy >> 1);
  S_PlaySound(&ball, Sound::MaceLob);
  P_CheckMissileLaunch(ball);
}

void A_MaceShotPowered(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, PoweredCharges());
  MapObject* aimed = P_AimedThing(body);
  if (MapObject* ball = P_LaunchPlayerMissile(body, Thing::DeathBall)) {
    ball->vx += body.vx;
    ball->vy += body.vy;
    ball->vz = kLobRise + (player.look_dir << 11);
    ball->special1.object = aimed;
  }
  S_PlaySound(&body, Sound::MaceLob);
}

// After a while a mace ball loses speed and starts to fall.
void A_MaceBallDropCheck(MapObject& self) {
  if (self.special1.value == 0) return;
  self.special1.value -= 4;
  if (self.special1.value > 0) return;
  self.special1.value = 0;
  self.flags2.Set(Flag2::LowGravity);
  P_SendAlong(self, self.angle, kDropSpeed);
  self.vz -= self.vz >> 1;
}

void A_MaceBallBounce(MapObject& self) {
  if (OverLiquid(self)) {
    P_DeleteMobj(self);
    return;
  }
  if (OnFloor(self) && self.vz != 0 && self.special1.value != kBounced) {
    self.special1.value = kBounced;
    self.flags2.Clear(Flag2::BouncesOnFloor);
    Rebound(self);
    S_PlaySound(&self, Sound::Bounce);
  } else {
    Burst(self, Sound::MaceHit);
  }
}

void A_MaceBallSplit(MapObject& self) {
  if (OverLiquid(self)) {
    P_DeleteMobj(self);
    return;
  }
  if (!OnFloor(self) || self.vz < 2_units) {
    self.vx = self.vy = self.vz = 0;
    self.flags.Set(Flag::NoGravity);
    self.flags2.Clear(Flag2::LowGravity);
    self.flags2.Clear(Flag2::BouncesOnFloor);
    return;
  }
  Rebound(self);
  for (const Angle side : {kAngle90, kAngle270}) {
    MapObject& half = P_CreateMobj(self.x, self.y, self.z, Thing::SplitBall);
    half.target = self.target;
    half.angle = self.angle + side;
    P_SendAlong(half, half.angle, self.vz - 1_units, self.vx >> 1, self.vy >> 1);
    half.vz = self.vz;
    P_CheckMissileLaunch(half);
  }
}

void A_DeathBallBounce(MapObject& self) {
  if (OverLiquid(self)) {
    P_DeleteMobj(self);
    return;
  }
  if (!OnFloor(self) || self.vz == 0) {
    Burst(self, Sound::FurnaceHit);
    return;
  }
  MapObject* victim = self.special1.object;
  if (!victim) {
    victim = FindVictim(self);
    self.special1.object = victim;
  } else if (!victim->flags.Has(Flag::Shootable)) {
    // Its victim is dead: it bounces on as it was, and looks round at the next bounce.
    self.special1.object = nullptr;
    victim = nullptr;
  }
  if (victim) {
    self.angle = R_AngleFromPoint(self, *victim);
    P_SendAlong(self, self.angle, self.info().speed);
  }
  P_ChangeMobjState(self, self.info().spawn_state);
  S_PlaySound(&self, Sound::PlatformStop);
}

}  // namespace tw::morvant
