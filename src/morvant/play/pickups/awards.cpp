// Giving a player ammunition, weapons, health, armour, keys and powers.
#include <algorithm>

#include "engine/system/i_system.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_inter.h"
#include "world/p_game.h"

namespace tw::morvant {
namespace {

constexpr int32_t kFullHealth = 100;
constexpr int32_t kChickenHealth = 30;
// Class 1 armour is worth 100 points and class 2 is worth 200.
constexpr int32_t kPointsPerArmourClass = 100;
// A timed power already held is topped up only once it is nearly spent.
constexpr int32_t kNearlySpent = 128;
constexpr int32_t kHopHeight = 10;

// A weapon beyond the end of the table ranks 0, so it cannot displace the one in hand by rank.
int32_t Rank(Weapon weapon) {
  const auto index = static_cast<size_t>(weapon);
  return index < kWeaponRank.size() ? kWeaponRank[index] : 0;
}

int32_t PickupAmmo(Weapon weapon) { return weapon_pickup_ammo[static_cast<size_t>(weapon)]; }

// Running dry with only a melee weapon in hand, a player takes up what the new ammunition fires.
void ArmAfterRestock(Player& player, Ammo ammo) {
  if (player.ready_weapon != Weapon::Staff && player.ready_weapon != Weapon::Gauntlets) return;
  // This relies on the order of the two enums: the weapon that fires an ammunition type must sit
  // one value above that type.
  const auto weapon = static_cast<Weapon>(static_cast<int32_t>(ammo) + 1);
  if (player.weapons_owned[weapon]) player.pending_weapon = weapon;
}

// 0 marks a power without a time limit, which P_AwardPower then treats as simply held or not held.
int32_t Duration(Power power) {
  switch (power) {
    case Power::Invulnerability:
      return 1050;
    case Power::WeaponLevel2:
      return 1400;
    case Power::Invisibility:
    case Power::Flight:
      return 2100;
    case Power::Torch:
      return 4200;
    default:
      return 0;
  }
}

}  // namespace

// False means nothing was gained, and callers use that to leave the item lying.
bool P_GiveAmmo(Player& player, Ammo type, int32_t amount) {
  if (type == Ammo::None) return false;
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= kNumAmmoTypes) I_Error("P_GiveAmmo: bad type %i", index);
  const int32_t before = player.ammo[type];
  if (before == player.max_ammo[type]) return false;
  // Half as much again on these two skills, rounded down: 10 becomes 15 and 5 becomes 7.
  if (game.skill == Skill::Easiest || game.skill == Skill::Hardest) amount += amount >> 1;
  player.ammo[type] = std::min(before + amount, player.max_ammo[type]);
  if (before == 0) ArmAfterRestock(player, type);
  return true;
}

// The result says whether the item is used up. In a cooperative game it is false even when the
// weapon was given, so the flash and sound are made here, because P_SpecialThing stops at a false
// result.
bool P_AwardWeapon(Player& player, Weapon weapon) {
  const Ammo ammo = weapon_info[weapon].ammo;
  if (game.cooperative()) {
    // The weapon stays where it lies for the others.
    if (player.weapons_owned[weapon]) return false;
    player.bonus_count += kBonusFlash;
    player.weapons_owned[weapon] = true;
    P_GiveAmmo(player, ammo, PickupAmmo(weapon));
    player.pending_weapon = weapon;
    if (player.is_console()) S_PlaySound(nullptr, Sound::WeaponPickup);
    return false;
  }
  // The ammunition is given before ownership is checked, so a weapon already owned is still used
  // up if its ammunition was wanted.
  const bool gave_ammo = P_GiveAmmo(player, ammo, PickupAmmo(weapon));
  if (player.weapons_owned[weapon]) return gave_ammo;
  player.weapons_owned[weapon] = true;
  if (Rank(weapon) > Rank(player.ready_weapon)) player.pending_weapon = weapon;
  return true;
}

bool P_AwardHealth(Player& player, int32_t amount) {
  const int32_t most = player.morph_tics != 0 ? kChickenHealth : kFullHealth;
  if (player.health >= most) return false;
  player.health = std::min(player.health + amount, most);
  // Damage is taken from the body's own health, so the two figures must stay equal.
  if (player.body) player.body->health = player.health;
  return true;
}

bool P_AwardArmour(Player& player, int32_t armour_type) {
  const int32_t points = armour_type * kPointsPerArmourClass;
  // Points alone decide, not the class. Class 2 armour worn down to 90 points is replaced by class
  // 1 with 100, and the class drops with it.
  if (player.armour_points >= points) return false;
  player.armour_type = armour_type;
  player.armour_points = points;
  return true;
}

void P_AwardKey(Player& player, Key key) {
  if (player.Holds(key)) return;
  if (player.is_console()) play_host.key_awarded(static_cast<int>(key));
  // Set here as well because a key left lying in a network game skips the common flash in
  // P_SpecialThing.
  player.bonus_count = kBonusFlash;
  player.keys[static_cast<size_t>(key)] = 1;
}

bool P_AwardPower(Player& player, Power power) {
  const int32_t duration = Duration(power);
  if (duration == 0) {
    if (player.power(power) != 0) return false;
    player.power(power) = 1;
    return true;
  }
  if (player.power(power) > kNearlySpent) return false;
  // The time starts afresh and is not added to: a torch with 100 tics left goes to 4200, not 4300.
  player.power(power) = duration;
  MapObject* body = player.body;
  if (!body) return true;
  if (power == Power::Invisibility) body->flags.Set(Flag::PartlyInvisible);
  if (power == Power::Flight) {
    body->flags2.Set(Flag2::Flies);
    body->flags.Set(Flag::NoGravity);
    // A player standing on the floor is lifted off it. ApplyFlyCommand turns this height into
    // upward speed and halves it tic by tic.
    if (body->z <= body->floor_z) player.fly_height = kHopHeight;
  }
  return true;
}

}  // namespace tw::morvant
