// Morvant's kinds of door, floor, ceiling and platform. Saved games store the numbers.
#pragma once

#include "world/movers/p_basic_lines.h"
#include "world/movers/p_floors.h"

namespace tw::morvant {

using basic::Ceiling;
using basic::Door;
using basic::Platform;

enum class Floor : int32_t {
  DownToHighest,
  DownToLowest,
  FastDownToAboveHighest,
  UpToCeiling,
  UpToNext,
  UpByTexture,
  DownAndChange,
  Up24,
  Up24AndChange,
  UpAndCrush,
  DonutRing,
  StairStep,
};

inline constexpr Fixed kFastDoorSpeed = 6_units;

inline constexpr Stairs kLowStairs{.step = 8_units, .speed = 1_units, .kind = Floor::StairStep};
inline constexpr Stairs kHighStairs{.step = 16_units, .speed = 1_units, .kind = Floor::StairStep};

// The lowest neighbouring floor above the sector's own, or its own floor when none is higher.
Fixed P_FindNextHighestFloor(const Sector& sector);

extern const MoverRules kMoverRules;

}  // namespace tw::morvant
