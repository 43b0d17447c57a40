// Quarle's weapons and ammunition. Patch files change both tables in place.
#pragma once

#include <cstdint>

#include "engine/util/m_enum_array.h"
#include "quarle/data/state_names.h"

namespace tw::quarle {

inline constexpr int kNumWeapons = 11;
enum class Weapon : int32_t {
  Dagger,
  Crossbow,
  AssaultGun,
  MissileLauncher,
  GrenadeLauncher,
  FlameThrower,
  Searer,
  Relic,
  // The second modes of the crossbow, the grenade launcher and the searer.
  PoisonCrossbow,
  PhosphorusLauncher,
  Torpedo,
  NoChange = 12,  // As the pending weapon.
};

inline constexpr int kNumAmmoTypes = 7;
enum class Ammo : int32_t {
  Bullets,
  ElectricBolts,
  PoisonBolts,
  Cells,
  Missiles,
  Grenades,
  PhosphorusGrenades,
  None = 8,
};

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
  int32_t maximum;  // Without the satchel.
};

extern EnumArray<Weapon, WeaponInfo, kNumWeapons> weapon_info;
extern EnumArray<Ammo, AmmoInfo, kNumAmmoTypes> ammo_info;

}  // namespace tw::quarle
