// Morvant's weapons and ammunition. Each weapon has a normal and a powered form, which the tome of
// vigor selects. Patch files change the tables in place.
#pragma once

#include <array>
#include <cstdint>

#include "engine/util/m_enum_array.h"
#include "morvant/data/state_names.h"

namespace tw::morvant {

inline constexpr int kNumWeapons = 9;
enum class Weapon : int32_t {
  Staff,
  Wand,
  Crossbow,
  Claw,
  Runestaff,
  Furnace,
  Mace,
  Gauntlets,
  Beak,           // A morphed player's only weapon.
  NoChange = 10,  // As the pending weapon.
};

inline constexpr int kNumAmmoTypes = 6;
enum class Ammo : int32_t {
  WandCrystals,
  Arrows,
  ClawOrbs,
  Runes,
  FlameOrbs,
  MaceSpheres,
  None = 7,
};

struct WeaponInfo {
  Ammo ammo;
  State up_state;
  State down_state;
  State ready_state;
  State attack_state;
  State hold_attack_state;  // While the attack button stays down.
  State flash_state;
};

using WeaponTable = EnumArray<Weapon, WeaponInfo, kNumWeapons>;

extern WeaponTable weapon_info;
extern WeaponTable powered_weapon_info;

// Without the bag of holding; patch files change these.
extern EnumArray<Ammo, int32_t, kNumAmmoTypes> max_ammo;

// clang-format off
// Ammunition that a shot uses; the powered list holds outside deathmatch only.
inline constexpr std::array<int32_t, 8> kAmmoPerShot{0, 1, 1, 1, 1, 1, 1, 0};
inline constexpr std::array<int32_t, 8> kPoweredAmmoPerShot{0, 1, 1, 5, 5, 1, 5, 0};
// Ammunition that picking up a weapon gives, as built in.
inline constexpr std::array<int32_t, 8> kWeaponPickupAmmo{0, 25, 10, 30, 50, 2, 50, 0};
// A newly owned weapon is raised only when it ranks above the ready one.
inline constexpr std::array<int32_t, 8> kWeaponRank{1, 3, 4, 5, 6, 7, 8, 2};
// clang-format on

// The same, by weapon number, as patch files leave it; the ninth weapon (the beak) gives none.
// Weapon n + 1 gives ammunition of type n.
extern std::array<int32_t, kNumWeapons> weapon_pickup_ammo;

}  // namespace tw::morvant
