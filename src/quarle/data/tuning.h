// The amounts that a patch file's Misc section can change, in the order of its checksum. Most only
// count towards that.
#pragma once

#include <cstdint>

namespace tw::quarle {

struct Tuning {
  int32_t initial_health = 100;
  int32_t initial_bullets = 50;
  int32_t max_health = 200;
  int32_t max_armour = 200;
  int32_t leather_armour_class = 1;
  int32_t metal_armour_class = 2;
  int32_t max_life_orb = 200;
  int32_t life_orb_health = 100;
  int32_t great_orb_health = 200;
  int32_t god_mode_health = 100;
  int32_t keys_cheat_armour = 200;
  int32_t keys_cheat_armour_class = 2;
  int32_t ammo_cheat_armour = 200;
  int32_t ammo_cheat_armour_class = 2;
  int32_t searer_cells_per_shot = 40;
  bool monsters_infight = false;  // Missiles hurt the shooter's own kind.
};

inline Tuning tuning;

}  // namespace tw::quarle
