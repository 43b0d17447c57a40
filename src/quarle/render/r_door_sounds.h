// What a door sounds like, going by the texture of its face.
#pragma once

#include "world/p_level.h"

namespace tw::quarle {

// Numbers of the sound table.
struct DoorSounds {
  int open;
  int close;

  bool operator==(const DoorSounds&) const = default;
};

DoorSounds R_ChooseDoorSounds(const Sector& door);

}  // namespace tw::quarle
