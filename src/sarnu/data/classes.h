// The three player classes and the pig: their bodies, armour, voices and weapons.
#pragma once

#include "sarnu/data/items.h"
#include "sarnu/data/things.h"

namespace tw::sarnu {

inline constexpr int kNumClasses = 4;
enum class PlayerClass : int32_t { Fighter, Cleric, Mage, Pig };

constexpr bool IsHuman(PlayerClass player_class) {
  return player_class >= PlayerClass::Fighter && player_class <= PlayerClass::Mage;
}

inline constexpr int kNumWeapons = 4;
enum class Weapon : int32_t { First, Second, Third, Fourth, NoChange = 5 };

struct WeaponInfo {
  Mana mana;  // What it cannot fire without. The axe and the hammer spend mana but need none.
  int32_t mana_per_shot;
  State up_state;
  State down_state;
  State ready_state;
  State attack_state;
  State held_attack_state;
};

struct ClassInfo {
  Thing body;
  int32_t max_health;

  // In whole points.
  int32_t automatic_armor;
  int32_t armor_limit;
  EnumArray<Armor, int32_t, kNumArmorSlots> armor_value;

  // Tic command amounts: walking, then running.
  std::array<int32_t, 2> forward_move;
  std::array<int32_t, 2> side_move;
  int32_t max_move;

  State stand_state;
  State run_state;  // The first of four.
  State attack_state;
  State attack_end_state;
  State burn_state = State::Null;
  State ice_state;

  Sound grunt = Sound::None;
  Sound falling_scream = Sound::None;
  Sound failed_use = Sound::None;
  Sound failed_puzzle = Sound::None;
  Sound normal_death = Sound::None;
  Sound crazy_death = Sound::None;
  Sound extreme_death = Sound::None;  // The first of three.
  Sound burn_death = Sound::None;

  EnumArray<Weapon, WeaponInfo, kNumWeapons> weapons;
};

extern const EnumArray<PlayerClass, ClassInfo, kNumClasses> class_info;

}  // namespace tw::sarnu
