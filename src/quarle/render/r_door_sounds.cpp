/*
 * Chooses the opening and closing sounds of a door by comparing the upper textures on the backs of
 * its two-sided lines with a table of name prefixes. The first match decides, and a door without
 * one sounds like small metal.
 */
#include "quarle/render/r_door_sounds.h"

#include "render/r_textures.h"

namespace tw::quarle {
namespace {

constexpr DoorSounds kLargeMetal{26, 27};
constexpr DoorSounds kSmallMetal{28, 29};
constexpr DoorSounds kLargeWood{30, 30};
constexpr DoorSounds kSmallWood{31, 31};
constexpr DoorSounds kStone{32, 32};

// The first that fits counts.
constexpr struct {
  std::string_view prefix;
  DoorSounds sounds;
} kFaces[] = {
    {"DORS", kStone},      {"DORML", kLargeMetal}, {"DORM", kSmallMetal},
    {"DORWL", kLargeWood}, {"DORWS", kSmallWood},  {"DORW", kSmallMetal},
};

}  // namespace

DoorSounds R_ChooseDoorSounds(const Sector& door) {
  for (const Line* line : door.lines) {
    if (!line->two_sided() || !line->back_side) continue;
    const std::string_view name = R_TextureName(line->back_side->upper_texture);
    for (const auto& face : kFaces) {
      // Longer prefixes must stand before shorter ones in the table: DORML would otherwise match
      // DORM and sound small.
      if (name.starts_with(face.prefix)) return face.sounds;
    }
  }
  return kSmallMetal;
}

}  // namespace tw::quarle
