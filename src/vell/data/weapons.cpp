/*
 * Builds two tables at compile time: what each weapon fires and which states animate it, and how
 * much of each ammunition there is. Weapon rows are positional, so the order must stay ammunition,
 * raise, lower, ready, fire, flash; all five states share one type, and a swap would still
 * compile.
 */
#include "vell/data/weapons.h"

namespace tw::vell {
namespace {

using enum State;

// clang-format off
constexpr EnumRow<Weapon, WeaponInfo> kWeaponRows[] = {
  {Weapon::Fist, {Ammo::None,
    FistRaise, FistLower, FistReady, FistFire, Null}},
  {Weapon::Pistol, {Ammo::Bullets,
    PistolRaise, PistolLower, PistolReady, PistolFire, PistolFlash}},
  {Weapon::Shotgun, {Ammo::Shells,
    ShotgunRaise, ShotgunLower, ShotgunReady, ShotgunFire, ShotgunFlash}},
  {Weapon::Chaingun, {Ammo::Bullets,
    ChaingunRaise, ChaingunLower, ChaingunReady, ChaingunFire, ChaingunFlash1}},
  {Weapon::RocketLauncher, {Ammo::Rockets,
    LauncherRaise, LauncherLower, LauncherReady, LauncherFire, LauncherFlash}},
  {Weapon::PlasmaRifle, {Ammo::Cells,
    PlasmaRifleRaise, PlasmaRifleLower, PlasmaRifleReady, PlasmaRifleFire, PlasmaRifleFlash1}},
  {Weapon::ArcCannon, {Ammo::Cells,
    ArcCannonRaise, ArcCannonLower, ArcCannonReady, ArcCannonFire, ArcCannonFlash}},
  {Weapon::Chainsaw, {Ammo::None,
    ChainsawRaise, ChainsawLower, ChainsawReady, ChainsawFire, Null}},
  {Weapon::DoubleShotgun, {Ammo::Shells,
    DoubleShotgunRaise, DoubleShotgunLower, DoubleShotgunReady, DoubleShotgunFire,
    DoubleShotgunFlash}},
};
// clang-format on

constexpr EnumRow<Ammo, AmmoInfo> kAmmoRows[] = {
    {Ammo::Bullets, {.clip_size = 10, .maximum = 200}},
    {Ammo::Shells, {.clip_size = 4, .maximum = 50}},
    {Ammo::Cells, {.clip_size = 20, .maximum = 300}},
    {Ammo::Rockets, {.clip_size = 1, .maximum = 50}},
};

}  // namespace

// Fist and Chainsaw use Ammo::None and a Null flash.
constinit EnumArray<Weapon, WeaponInfo, kNumWeapons> weapon_info = TableOf(kWeaponRows);
// Weapons can share a pool: Pistol and Chaingun both draw on Bullets, where 20 clips of 10 reach
// the maximum of 200.
constinit EnumArray<Ammo, AmmoInfo, kNumAmmoTypes> ammo_info = TableOf(kAmmoRows);

}  // namespace tw::vell
