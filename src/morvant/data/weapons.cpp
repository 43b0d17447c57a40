/*
 * Builds the weapon and ammunition tables with their built-in values. One list keeps each weapon's
 * normal and powered row side by side, and Form splits it at compile time into two tables indexed
 * by weapon. Patches write into the finished tables, so after start-up these may differ from the
 * list, and a change to one form does not reach the other.
 */
#include "morvant/data/weapons.h"

namespace tw::morvant {
namespace {

using enum State;

struct Forms {
  WeaponInfo normal;
  WeaponInfo powered;
};

// clang-format off
constexpr EnumRow<Weapon, Forms> kWeaponRows[] = {
  {Weapon::Staff, {
    {Ammo::None, StaffRaise, StaffLower, StaffReady, StaffAttack, StaffAttack, Null},
    {Ammo::None, PoweredStaffRaise, PoweredStaffLower, PoweredStaffReady, PoweredStaffAttack,
     PoweredStaffAttack, Null}}},
  {Weapon::Wand, {
    {Ammo::WandCrystals, WandRaise, WandLower, WandReady, WandAttack, WandAttack, Null},
    {Ammo::WandCrystals, WandRaise, WandLower, WandReady, PoweredWandAttack, PoweredWandAttack,
     Null}}},
  {Weapon::Crossbow, {
    {Ammo::Arrows, CrossbowRaise, CrossbowLower, CrossbowReady, CrossbowAttack, CrossbowAttack,
     Null},
    {Ammo::Arrows, CrossbowRaise, CrossbowLower, CrossbowReady, PoweredCrossbowAttack,
     PoweredCrossbowAttack, Null}}},
  {Weapon::Claw, {
    {Ammo::ClawOrbs, ClawRaise, ClawLower, ClawReady, ClawAttack, ClawHold, Null},
    {Ammo::ClawOrbs, ClawRaise, ClawLower, ClawReady, PoweredClawAttack, PoweredClawHold, Null}}},
  {Weapon::Runestaff, {
    {Ammo::Runes, RunestaffRaise, RunestaffLower, RunestaffReady, RunestaffAttack,
     RunestaffAttack, Null},
    {Ammo::Runes, RunestaffRaise, RunestaffLower, RunestaffReady, PoweredRunestaffAttack,
     PoweredRunestaffAttack, Null}}},
  {Weapon::Furnace, {
    {Ammo::FlameOrbs, FurnaceRaise, FurnaceLower, FurnaceReady, FurnaceAttack, FurnaceAttack,
     Null},
    {Ammo::FlameOrbs, FurnaceRaise, FurnaceLower, FurnaceReady, PoweredFurnaceAttack,
     PoweredFurnaceHold, Null}}},
  {Weapon::Mace, {
    {Ammo::MaceSpheres, MaceRaise, MaceLower, MaceReady, MaceAttack, MaceHold, Null},
    {Ammo::MaceSpheres, MaceRaise, MaceLower, MaceReady, PoweredMaceAttack, PoweredMaceAttack,
     Null}}},
  {Weapon::Gauntlets, {
    {Ammo::None, GauntletsRaise, GauntletsLower, GauntletsReady, GauntletsAttack, GauntletsHold,
     Null},
    {Ammo::None, PoweredGauntletsRaise, PoweredGauntletsLower, PoweredGauntletsReady,
     PoweredGauntletsAttack, PoweredGauntletsHold, Null}}},
  {Weapon::Beak, {
    {Ammo::None, BeakRaise, BeakLower, BeakReady, BeakAttack, BeakAttack, Null},
    {Ammo::None, BeakRaise, BeakLower, BeakReady, PoweredBeakAttack, PoweredBeakAttack, Null}}},
};
// clang-format on

constexpr WeaponTable Form(bool powered) {
  // Each row lands at the index of its own weapon, so the order of kWeaponRows does not matter: at
  // Weapon::Wand, Form(true) puts PoweredWandAttack where Form(false) puts WandAttack.
  WeaponTable table{};
  for (const auto& [weapon, forms] : kWeaponRows) {
    table[weapon] = powered ? forms.powered : forms.normal;
  }
  return table;
}

static_assert(TableOf(kWeaponRows).size() == kNumWeapons);

}  // namespace

// Not const, as patches write here; constinit stops the build if the values could no longer be
// computed before start-up.
constinit WeaponTable weapon_info = Form(false);
constinit WeaponTable powered_weapon_info = Form(true);
// In the order of Ammo: 100 wand crystals, 50 arrows, 200 claw orbs, 200 runes, 20 flame orbs and
// 150 mace spheres.
constinit EnumArray<Ammo, int32_t, kNumAmmoTypes> max_ammo{{100, 50, 200, 200, 20, 150}};
// Indexed by weapon, one above the ammunition type: the mace is weapon 6 and gives 50 of type 5,
// the mace spheres.
constinit std::array<int32_t, kNumWeapons> weapon_pickup_ammo{0, 25, 10, 30, 50, 2, 50, 0, 0};

}  // namespace tw::morvant
