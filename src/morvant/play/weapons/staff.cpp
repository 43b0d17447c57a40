// The weapons held in the fist: the staff and the gauntlets.
#include "morvant/play/p_inter.h"
#include "morvant/play/weapons/weapon.h"
#include "world/p_hands.h"

namespace tw::morvant {
namespace {

// Just over the reach of a blow.
constexpr Fixed kGauntletsRange = kMeleeRange + 1;
constexpr Fixed kPoweredGauntletsRange = 4 * kMeleeRange;

void StaffStrike(Player& player, int32_t damage, Thing puff) {
  MapObject& body = *player.body;
  const Angle angle = body.angle + (P_RandomSpread() << 18);
  P_MeleeStrike(body, angle, kMeleeRange, damage, puff);
}

// The gauntlets shake in the hand while they crackle.
void Shake(PlayerSprite& overlay) {
  overlay.x = Units((P_GameRandom() & 3) - 2);
  overlay.y = kWeaponTop + Units(P_GameRandom() & 3);
}

}  // namespace

void P_MeleeStrike(MapObject& body, Angle angle, Fixed range, int32_t damage, Thing puff) {
  const Aim aim = P_AutoAimSlope(body, angle, range);
  puff_type = puff;
  P_FireHitscan(body, angle, range, aim.slope, damage);
  if (aim.target) body.angle = R_AngleFromPoint(body, *aim.target);
}

void A_StaffStrike(Player& player, PlayerSprite&) {
  const int32_t damage = 5 + (P_GameRandom() & 15);
  StaffStrike(player, damage, Thing::StaffPuff);
}

// What it hits is thrown back by the damage code, which knows the powered staff.
void A_StaffStrikePowered(Player& player, PlayerSprite&) {
  const int32_t damage = 18 + (P_GameRandom() & 63);
  StaffStrike(player, damage, Thing::PoweredStaffPuff);
}

void A_GauntletStrike(Player& player, PlayerSprite& overlay) {
  MapObject& body = *player.body;
  Shake(overlay);
  const bool powered = player.power(Power::WeaponLevel2) != 0;
  const int32_t damage = ((P_GameRandom() & 7) + 1) * 2;
  const Fixed range = powered ? kPoweredGauntletsRange : kGauntletsRange;
  const Angle angle = body.angle + (P_RandomSpread() << (powered ? 17 : 18));
  const Aim aim = P_AutoAimSlope(body, angle, range);
  puff_type = powered ? Thing::PoweredGauntletsPuff : Thing::GauntletsPuff;
  P_FireHitscan(body, angle, range, aim.slope, damage);
  if (!aim.target) {
    if (P_GameRandom() > 64) player.extra_light = player.extra_light == 0 ? 1 : 0;
    S_PlaySound(&body, Sound::GauntletsMiss);
    return;
  }
  const int32_t glow = P_GameRandom();
  player.extra_light = glow < 64 ? 0 : glow < 160 ? 1 : 2;
  if (powered) {
    P_AwardHealth(player, damage >> 1);
    S_PlaySound(&body, Sound::GauntletsDrain);
  } else {
    S_PlaySound(&body, Sound::GauntletsHit);
  }
  P_BuckToward(body, *aim.target);
}

}  // namespace tw::morvant
