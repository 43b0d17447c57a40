/*
 * Builds the constant table that gives each player class its body, movement, states, voice and
 * weapons. Rows are written as pairs of a class and its data, and TableOf turns them into the
 * array that the rest of the program indexes by PlayerClass. Fields that a row does not name keep
 * the defaults from ClassInfo: the pig has no burn state and, apart from the failed use, no
 * sounds. Designated initialisers must follow the order in which ClassInfo declares its fields, so
 * moving a field there means moving it in each row here.
 */
#include "sarnu/data/classes.h"

namespace tw::sarnu {
namespace {

using enum State;

// Fills all four weapon places of the pig's row, so a lookup with any Weapon from First to Fourth
// finds the snout, whichever weapon was held before. The initialisers go by position: mana, cost,
// then the states for up, down, ready, attack and held attack. Attack and held attack are the same
// state here, as for the other weapons except the mage's second, which goes on to ShardsHeld.
constexpr WeaponInfo kSnout{Mana::None, 0,           SnoutRaise, SnoutLower,
                            SnoutReady, SnoutAttack, SnoutAttack};

// clang-format off
constexpr EnumRow<PlayerClass, ClassInfo> kRows[] = {
  {PlayerClass::Fighter, {
    .body = Thing::FighterPlayer, .max_health = 100,
    .automatic_armor = 15, .armor_limit = 100, .armor_value = {{25, 20, 15, 5}},
    .forward_move = {29, 60}, .side_move = {27, 59}, .max_move = 60,
    .stand_state = FighterStand, .run_state = FighterRun, .attack_state = FighterAttack,
    .attack_end_state = FighterAttackEnd, .burn_state = FighterBurn, .ice_state = FighterIce,
    .grunt = Sound::PlayerFighterGrunt, .falling_scream = Sound::PlayerFighterFallingScream,
    .failed_use = Sound::PlayerFighterFailedUse, .failed_puzzle = Sound::PuzzleFailFighter,
    .normal_death = Sound::PlayerFighterNormalDeath, .crazy_death = Sound::PlayerFighterCrazyDeath,
    .extreme_death = Sound::PlayerFighterExtreme1Death,
    .burn_death = Sound::PlayerFighterBurnDeath,
    .weapons = {{{
      {Mana::None, 0, FistRaise, FistLower, FistReady, FistAttack, FistAttack},
      {Mana::None, 2, AxeRaise, AxeLower, AxeReady, AxeAttack, AxeAttack},
      {Mana::None, 3, HammerRaise, HammerLower, HammerReady, HammerAttack, HammerAttack},
      {Mana::Both, 14, SwordRaise, SwordLower, SwordReady, SwordAttack, SwordAttack},
    }}}}},
  {PlayerClass::Cleric, {
    .body = Thing::ClericPlayer, .max_health = 100,
    .automatic_armor = 10, .armor_limit = 90, .armor_value = {{10, 25, 5, 20}},
    .forward_move = {25, 50}, .side_move = {24, 40}, .max_move = 50,
    .stand_state = ClericStand, .run_state = ClericRun, .attack_state = ClericAttack,
    .attack_end_state = ClericAttackEnd, .burn_state = ClericBurn, .ice_state = ClericIce,
    .grunt = Sound::PlayerClericGrunt, .falling_scream = Sound::PlayerClericFallingScream,
    .failed_use = Sound::PlayerClericFailedUse, .failed_puzzle = Sound::PuzzleFailCleric,
    .normal_death = Sound::PlayerClericNormalDeath, .crazy_death = Sound::PlayerClericCrazyDeath,
    .extreme_death = Sound::PlayerClericExtreme1Death,
    .burn_death = Sound::PlayerClericBurnDeath,
    .weapons = {{{
      {Mana::None, 0, MaceRaise, MaceLower, MaceReady, MaceAttack, MaceAttack},
      {Mana::Blue, 1, StaffRaise, StaffLower, StaffReady, StaffAttack, StaffAttack},
      {Mana::Green, 4, FirestormRaise, FirestormLower, FirestormReady, FirestormAttack,
       FirestormAttack},
      {Mana::Both, 18, RodRaise, RodLower, RodReady, RodAttack, RodAttack},
    }}}}},
  {PlayerClass::Mage, {
    .body = Thing::MagePlayer, .max_health = 100,
    .automatic_armor = 5, .armor_limit = 80, .armor_value = {{5, 15, 10, 25}},
    .forward_move = {22, 46}, .side_move = {21, 37}, .max_move = 45,
    .stand_state = MageStand, .run_state = MageRun, .attack_state = MageAttack,
    .attack_end_state = MageAttackEnd, .burn_state = MageBurn, .ice_state = MageIce,
    .grunt = Sound::PlayerMageGrunt, .falling_scream = Sound::PlayerMageFallingScream,
    .failed_use = Sound::PlayerMageFailedUse, .failed_puzzle = Sound::PuzzleFailMage,
    .normal_death = Sound::PlayerMageNormalDeath, .crazy_death = Sound::PlayerMageCrazyDeath,
    .extreme_death = Sound::PlayerMageExtreme1Death,
    .burn_death = Sound::PlayerMageBurnDeath,
    .weapons = {{{
      {Mana::None, 0, WandRaise, WandLower, WandReady, WandAttack, WandAttack},
      {Mana::Blue, 3, ShardsRaise, ShardsLower, ShardsReady, ShardsAttack, ShardsHeld},
      {Mana::Green, 5, ArcRaise, ArcLower, ArcReady, ArcAttack, ArcAttack},
      {Mana::Both, 15, EmberRaise, EmberLower, EmberReady, EmberAttack, EmberAttack},
    }}}}},
  {PlayerClass::Pig, {
    .body = Thing::PigPlayer, .max_health = 30,
    .automatic_armor = 0, .armor_limit = 5, .armor_value = {{0, 0, 0, 0}},
    .forward_move = {24, 49}, .side_move = {23, 39}, .max_move = 49,
    .stand_state = PigPlayerStand, .run_state = PigPlayerRun, .attack_state = PigPlayerAttack,
    .attack_end_state = PigPlayerAttack, .ice_state = PigIce, .failed_use = Sound::PigActive1,
    .weapons = {{kSnout, kSnout, kSnout, kSnout}}}},
};
// clang-format on

}  // namespace

// Being constexpr, the table is computed during compilation and is ready before any start-up code
// runs. A constexpr variable at namespace scope would normally be private to its file; the extern
// declaration in the header, seen first, gives this one external linkage, so the include must stay
// above it.
constexpr EnumArray<PlayerClass, ClassInfo, kNumClasses> class_info = TableOf(kRows);

}  // namespace tw::sarnu
