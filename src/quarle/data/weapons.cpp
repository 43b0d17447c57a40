/*
 * Builds two tables: for each weapon, its ammunition and the states that raise, lower, ready, fire
 * and flash it, and for each ammunition type, its clip size and maximum. TableOf turns the tagged
 * rows into arrays looked up by enum value. The second modes have rows of their own, so a change
 * of mode is a change of weapon. Three rows draw on the same Cells, while the two crossbow modes
 * use separate bolts.
 */
#include "quarle/data/weapons.h"

namespace tw::quarle {
namespace {

using enum State;

// clang-format off
constexpr EnumRow<Weapon, WeaponInfo> kWeaponRows[] = {
  {Weapon::Dagger, {Ammo::None,
    DaggerRaise, DaggerLower, DaggerReady, DaggerFire, Null}},
  {Weapon::Crossbow, {Ammo::ElectricBolts,
    CrossbowRaise, CrossbowLower, CrossbowReady, CrossbowFire, Null}},
  {Weapon::AssaultGun, {Ammo::Bullets,
    RifleRaise, RifleLower, RifleReady, RifleFire, Null}},
  {Weapon::MissileLauncher, {Ammo::Missiles,
    LauncherRaise, LauncherLower, LauncherReady, LauncherFire, Null}},
  {Weapon::GrenadeLauncher, {Ammo::Grenades,
    GrenadierRaise, GrenadierLower, GrenadierReady, GrenadierFire, GrenadierFlash}},
  {Weapon::FlameThrower, {Ammo::Cells,
    FlamerRaise, FlamerLower, FlamerReady, FlamerFire, Null}},
  {Weapon::Searer, {Ammo::Cells,
    SearerRaise, SearerLower, SearerReady, SearerFire, Null}},
  {Weapon::Relic, {Ammo::None,
    RelicRaise, RelicLower, RelicReady, RelicFire, RelicFlash}},
  {Weapon::PoisonCrossbow, {Ammo::PoisonBolts,
    PoisonBowRaise, PoisonBowLower, PoisonBowReady, PoisonBowFire, Null}},
  {Weapon::PhosphorusLauncher, {Ammo::PhosphorusGrenades,
    PhosphorRaise, PhosphorLower, PhosphorReady, PhosphorFire, PhosphorFlash}},
  {Weapon::Torpedo, {Ammo::Cells,
    TorpedoGunRaise, TorpedoGunLower, TorpedoGunReady, TorpedoGunFire, Null}},
};
// clang-format on

constexpr EnumRow<Ammo, AmmoInfo> kAmmoRows[] = {
    {Ammo::Bullets, {.clip_size = 10, .maximum = 250}},
    {Ammo::ElectricBolts, {.clip_size = 4, .maximum = 50}},
    {Ammo::PoisonBolts, {.clip_size = 2, .maximum = 25}},
    {Ammo::Cells, {.clip_size = 20, .maximum = 400}},
    {Ammo::Missiles, {.clip_size = 4, .maximum = 100}},
    {Ammo::Grenades, {.clip_size = 6, .maximum = 30}},
    {Ammo::PhosphorusGrenades, {.clip_size = 4, .maximum = 16}},
};

}  // namespace

// Filled at compile time, but not const, since patch files write to the entries.
constinit EnumArray<Weapon, WeaponInfo, kNumWeapons> weapon_info = TableOf(kWeaponRows);
// Dagger and Relic name Ammo::None, which has no entry here, so test for it before a lookup.
constinit EnumArray<Ammo, AmmoInfo, kNumAmmoTypes> ammo_info = TableOf(kAmmoRows);

}  // namespace tw::quarle
