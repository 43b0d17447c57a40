// The amber wand, the wyvern claw and the splinter crossbow.
#include "morvant/play/weapons/weapon.h"
#include "world/p_blockmap.h"

namespace tw::morvant {
namespace {

// Angles divide the full circle into 2^32 parts, so this is 5.625 degrees, while the two bolt
// spreads below are about 4.5 and 9 degrees.
constexpr Angle kWandFan = 0x4000000;  // Half the spread of the powered wand's five shots.
constexpr int kWandFanShots = 5;
constexpr Angle kBoltSpread = 0x3333333;
constexpr Angle kWideBoltSpread = 0x6666666;
constexpr int32_t kSparkChance = 50;

// A steady hand places the first shot of a volley exactly.
Angle Aimed(const Player& player) {
  const Angle facing = player.body->angle;
  // Only a held attack is spread; with refire at 0 the facing is used unchanged and no random
  // number is drawn.
  return player.refire != 0 ? facing + (P_RandomSpread() << 18) : facing;
}

}  // namespace

void A_WandShot(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, 1);
  // The slope is found along the body's facing, before Aimed adds any spread, so a shot that
  // strays sideways keeps the height of the target straight ahead.
  const Fixed slope = P_AimBulletSlope(body);
  const int32_t damage = 7 + (P_GameRandom() & 7);
  const Angle angle = Aimed(player);
  // P_FireHitscan is not passed a puff, so this shared variable has to be set before the call or
  // the shot would leave the puff of an earlier attack.
  puff_type = Thing::WandPuff;
  P_FireHitscan(body, angle, kMissileRange, slope, damage);
  S_PlaySound(&body, Sound::WandHit);
}

void A_WandShotPowered(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, 1);
  puff_type = Thing::PoweredWandPuff;
  const Fixed slope = P_AimBulletSlope(body);
  // Scaling the missile's speed by the slope gives the climb, so both outer missiles rise at the
  // angle of the hitscan shots between them.
  const Fixed vz = M_FixedMultiply(thing_info[Thing::PoweredWandMissile].speed, slope);
  P_LaunchMissileAngle(body, Thing::PoweredWandMissile, body.angle - kWandFan, vz);
  P_LaunchMissileAngle(body, Thing::PoweredWandMissile, body.angle + kWandFan, vz);
  Angle angle = body.angle - kWandFan;
  for (int shot = 0; shot < kWandFanShots; ++shot) {
    const int32_t damage = 1 + (P_GameRandom() & 7);
    P_FireHitscan(body, angle, kMissileRange, slope, damage);
    // Five shots have four gaps, so each step is a quarter of the full fan, about 2.8 degrees. The
    // first and last shots lie along the two missiles' paths and the third goes straight ahead.
    angle += 2 * kWandFan / (kWandFanShots - 1);
  }
  S_PlaySound(&body, Sound::WandHit);
}

void A_ClawShot(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  S_PlaySound(&body, Sound::WandHit);
  SpendAmmo(player, 1);
  const Fixed slope = P_AimBulletSlope(body);
  const int32_t damage = ((P_GameRandom() & 7) + 1) * 4;
  const Angle angle = Aimed(player);
  puff_type = Thing::ClawPuff;
  P_FireHitscan(body, angle, kMissileRange, slope, damage);
  S_PlaySound(&body, Sound::ClawShot);
}

void A_ClawShotPowered(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, PoweredCharges());
  // The launch may return null, in which case there is nothing to mark, but the charges are
  // already spent and the sound still plays.
  if (MapObject* missile = P_LaunchPlayerMissile(body, Thing::BlasterMissile)) {
    missile->blaster = true;
  }
  S_PlaySound(&body, Sound::ClawShot);
}

// Where the blaster missile bursts, rippers fly out in every direction.
void A_SpawnRipperRing(MapObject& self) {
  for (int i = 0; i < 8; ++i) {
    MapObject& ripper = P_CreateMobj(self.x, self.y, self.z, Thing::Ripper);
    // Each ripper inherits the thrower from the missile that burst, so the ring still belongs to
    // the player who fired it.
    ripper.target = self.target;
    ripper.angle = kAngle45 * static_cast<Angle>(i);
    P_SendAlong(ripper, ripper.angle, ripper.info().speed);
    P_CheckMissileLaunch(ripper);
  }
}

void A_CrossbowVolley(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  // One charge pays for the whole volley, here three bolts and five in the powered version.
  SpendAmmo(player, 1);
  P_LaunchPlayerMissile(body, Thing::Bolt);
  P_LaunchPlayerMissileAngle(body, Thing::SmallBolt, body.angle - kBoltSpread);
  P_LaunchPlayerMissileAngle(body, Thing::SmallBolt, body.angle + kBoltSpread);
}

void A_CrossbowVolleyPowered(Player& player, PlayerSprite&) {
  MapObject& body = *player.body;
  SpendAmmo(player, 1);
  P_LaunchPlayerMissile(body, Thing::PoweredBolt);
  P_LaunchPlayerMissileAngle(body, Thing::PoweredBolt, body.angle - kBoltSpread);
  P_LaunchPlayerMissileAngle(body, Thing::PoweredBolt, body.angle + kBoltSpread);
  P_LaunchPlayerMissileAngle(body, Thing::SmallBolt, body.angle - kWideBoltSpread);
  P_LaunchPlayerMissileAngle(body, Thing::SmallBolt, body.angle + kWideBoltSpread);
}

void A_BoltSparks(MapObject& self) {
  // Draws from 0 to 50 make no spark, so about four calls in five do.
  if (P_GameRandom() <= kSparkChance) return;
  MapObject& spark = P_CreateMobj(self.x, self.y, self.z, Thing::BoltSpark);
  const Fixed dx = P_RandomSpread() << 10;
  const Fixed dy = P_RandomSpread() << 10;
  // The world's lists file a thing by its position, so the spark is taken out before x and y
  // change and put back afterwards. Moving it while linked would leave it filed under its old
  // place.
  P_UnlinkThing(spark);
  spark.x += dx;
  spark.y += dy;
  P_LinkThing(spark);
}

}  // namespace tw::morvant
