// Vell's weapons and ammunition. Patch files change both tables in place.
#pragma once

#include <cstdint>

#include "engine/util/m_enum_array.h"
#include "vell/data/state_names.h"

namespace tw::vell {

inline constexpr int kNumWeapons = 9;
enum class Weapon : int32_t {
  Fist,
  Pistol,
  Shotgun,
  Chaingun,
  RocketLauncher,
  PlasmaRifle,
  ArcCannon,
  Chainsaw,
  DoubleShotgun,
  NoChange = 10,  // As the pending weapon.
};

inline constexpr int kNumAmmoTypes = 4;
enum class Ammo : int32_t { Bullets, Shells, Cells, Rockets, None = 5 };

struct WeaponInfo {
  Ammo ammo;
  State up_state;
  State down_state;
  State ready_state;
  State attack_state;
  State flash_state;
};

struct AmmoInfo {
  int32_t clip_size;
  int32_t maximum;  // Without a backpack.
};

extern EnumArray<Weapon, WeaponInfo, kNumWeapons> weapon_info;
extern EnumArray<Ammo, AmmoInfo, kNumAmmoTypes> ammo_info;

}  // namespace tw::vell
