// The furnace rod: its seeking fireball, and under the tome the flame thrower.
#include "engine/system/i_system.h"
#include "morvant/play/weapons/weapon.h"

namespace tw::morvant {
namespace {

constexpr Fixed kRecoil = 4_units;
constexpr int32_t kFlameTics = 350;
constexpr int32_t kFlameRoarPeriod = 38;  // Level tics between two roars of a held flame.
constexpr Fixed kFlameHeight = 26_units;
constexpr Fixed kFlameRiseSlope = kFracUnit / 10;
constexpr Fixed kFootClip = 10_units;
constexpr Fixed kTrailSpeed = 85196;  // 1.3 units a tic.
constexpr Fixed kFlameLift = 3 * kFracUnit / 2;
constexpr Fixed kPuffLift = 117964;  // 1.8 units a tic.

}  // namespace

void A_FurnaceShot(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, 1);
  P_LaunchPlayerMissile(body, Thing::FurnaceMissile);
  P_SendAlong(body, body.angle + kAngle180, kRecoil, body.vx, body.vy);
}

// The fireball leaves a puff to either side as it flies.
void A_FurnaceTrail(MapObject& self) {
  P_SteerSeeker(self, 0x5000000, 0xA000000);
  for (const Angle side : {kAngle90, kAngle270}) {
    MapObject& puff = P_CreateMobj(self.x, self.y, self.z, Thing::FurnacePuff);
    P_SendAlong(puff, self.angle + side, kTrailSpeed);
    puff.vz = 0;
  }
}

void A_FurnaceFlameStart(Player& player, PlayerSprite&) { player.flame_count = kFlameTics; }

void A_FurnaceFlame(Player& player, PlayerSprite&) {
  if (--player.flame_count == 0) {
    P_SetPlayerSprite(player, kWeaponOverlay, State::FurnaceFlameEnd);
    player.refire = 0;
    return;
  }
  MapObject& body = *player.body;
  const Fixed x = body.x + (P_RandomSpread() << 9);
  const Fixed y = body.y + (P_RandomSpread() << 9);
  const Fixed look = P_LookSlope(player);
  Fixed z = body.z + kFlameHeight + look;
  if (body.flags2.Has(Flag2::FeetClipped)) z -= kFootClip;
  MapObject& flame = P_CreateMobj(x, y, z, Thing::Flame);
  flame.target = &body;
  flame.angle = body.angle;
  const Fixed speed = flame.info().speed;
  P_SendAlong(flame, body.angle, speed, body.vx, body.vy);
  flame.vz = M_FixedMultiply(speed, look + kFlameRiseSlope);
  if (player.refire == 0 || level.time % kFlameRoarPeriod == 0) {
    S_PlaySound(&body, Sound::FurnaceFlame);
  }
  P_CheckMissileLaunch(flame);
}

// Letting go of the flame costs one orb, however long it burnt.
void A_FurnaceFlameStop(Player& player, PlayerSprite&) { SpendAmmo(player, 1); }

void A_FlameRise(MapObject& self) { self.vz += kFlameLift; }

void A_PuffRise(MapObject& self) { self.vz += kPuffLift; }

void A_RemovedAction(MapObject&) { I_Error("Action function invoked for removed Furnace action!"); }

}  // namespace tw::morvant
