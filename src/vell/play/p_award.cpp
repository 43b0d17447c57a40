/*
 * Applies gifts to a player's health, armour, ammo, weapons, keys and powers. The boolean results
 * travel back through the pickup code, which removes the item on true and leaves it lying on
 * false. Weapon changes are only requested through `pending_weapon`, and a later request in the
 * same call replaces an earlier one.
 */
#include "vell/play/p_award.h"

#include <algorithm>

#include "engine/system/i_system.h"
#include "vell/game/s_sound.h"
#include "vell/play/p_respawn.h"
#include "world/p_game.h"

namespace tw::vell {
namespace {

constexpr int32_t kFullHealth = 100;
constexpr int32_t kPointsPerArmourClass = 100;

constexpr auto kPowerDurations = TableOf<Power, int32_t>({
    {Power::Invulnerability, 1050_tics},
    {Power::Strength, 1},  // Counts up, and lasts the level.
    {Power::Invisibility, 2100_tics},
    {Power::RadiationSuit, 2100_tics},
    {Power::ComputerMap, 1},  // Lasts the level.
    {Power::LightAmplification, 4200_tics},
});

// Runs only when the ammo had been at 0. Bullets and rockets tempt a player with bare fists;
// shells and cells also one with a pistol.
void SwitchToRestockedWeapon(Player& player, Ammo ammo) {
  const bool unarmed = player.ready_weapon == Weapon::Fist;
  const bool lightly_armed = unarmed || player.ready_weapon == Weapon::Pistol;
  const auto prefer = [&](Weapon weapon) {
    if (player.weapons_owned[weapon]) player.pending_weapon = weapon;
  };
  if (ammo == Ammo::Bullets && unarmed) {
    // The pistol is the fallback; an owned chaingun then overwrites it.
    player.pending_weapon = Weapon::Pistol;
    prefer(Weapon::Chaingun);
  }
  if (ammo == Ammo::Shells && lightly_armed) prefer(Weapon::Shotgun);
  if (ammo == Ammo::Cells && lightly_armed) prefer(Weapon::PlasmaRifle);
  if (ammo == Ammo::Rockets && unarmed) prefer(Weapon::RocketLauncher);
}

// The caller reports the weapon as not used up, so the pickup code adds no flash or sound and both
// must come from here. Leaving early for an owner keeps repeated touches from yielding ammo.
void CopyStayingWeapon(Player& player, Weapon weapon) {
  if (player.weapons_owned[weapon]) return;
  player.bonus_count += kBonusFlash;
  player.weapons_owned[weapon] = true;
  P_GiveAmmo(player, weapon_info[weapon].ammo, game.deathmatch ? 5 : 2);
  player.pending_weapon = weapon;
  if (player.is_console()) S_PlaySound(nullptr, Sound::WeaponPickup);
}

}  // namespace

bool P_GiveAmmo(Player& player, Ammo ammo, int32_t clips) {
  if (ammo == Ammo::None) return false;
  if (!ammo_info.Contains(ammo)) I_Error("P_GiveAmmo: bad type %i", Number(ammo));
  const int32_t before = player.ammo[ammo];
  if (before == player.max_ammo[ammo]) return false;

  const int32_t clip_size = ammo_info[ammo].clip_size;
  // Half a clip has its own value because 0 clips would multiply to nothing. With a clip size of
  // 10 it gives 5, or 10 on the easiest and hardest skills.
  int32_t amount = clips == kHalfClip ? clip_size / 2 : clips * clip_size;
  if (game.skill == Skill::Easiest || game.skill == Skill::Hardest) amount *= 2;
  player.ammo[ammo] = std::min(before + amount, player.max_ammo[ammo]);
  if (before == 0) SwitchToRestockedWeapon(player, ammo);
  return true;
}

bool P_AwardWeapon(Player& player, Weapon weapon, bool dropped) {
  if (game.netgame && game.deathmatch != kItemsRespawn && !dropped) {
    CopyStayingWeapon(player, weapon);
    return false;
  }
  // Ammo comes first: its own choice of weapon must not replace the new weapon, which is requested
  // below. An owner uses the item up only if the ammo was of use.
  const bool gave_ammo = P_GiveAmmo(player, weapon_info[weapon].ammo, dropped ? 1 : 2);
  if (player.weapons_owned[weapon]) return gave_ammo;
  player.weapons_owned[weapon] = true;
  player.pending_weapon = weapon;
  return true;
}

bool P_AwardHealth(Player& player, int32_t amount) {
  if (player.health >= kFullHealth) return false;
  P_SetHealth(player, std::min(player.health + amount, kFullHealth));
  return true;
}

bool P_AwardArmour(Player& player, int32_t armour_class) {
  // Class 2 is worth 200 points. A player with 150 points refuses class 1, even if the armour worn
  // is of another class.
  const int32_t points = armour_class * kPointsPerArmourClass;
  if (player.armour_points >= points) return false;
  player.armour_type = armour_class;
  player.armour_points = points;
  return true;
}

void P_AwardKey(Player& player, Key key) {
  if (player.keys[key]) return;
  // Set rather than added to; if the key is then used up, P_SpecialThing adds another 6 and the
  // count is 12.
  player.bonus_count = kBonusFlash;
  player.keys[key] = true;
}

bool P_AwardPower(Player& player, Power power) {
  // Only the map is refused when already held. Other powers start their count afresh.
  if (power == Power::ComputerMap && player.powers[power] != 0) return false;
  if (power == Power::Strength) P_AwardHealth(player, kFullHealth);
  if (power == Power::Invisibility) player.body->flags.Set(Flag::PartlyInvisible);
  player.powers[power] = kPowerDurations[power];
  return true;
}

void P_SetHealth(Player& player, int32_t health) { player.health = player.body->health = health; }

}  // namespace tw::vell
