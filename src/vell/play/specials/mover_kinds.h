// Vell's kinds of door, floor, ceiling and platform. Saved games store the numbers.
#pragma once

#include "world/movers/p_floors.h"

namespace tw::vell {

// The values count from 0 and are rows of kDoors: Open is 3, FastOpen is 6. Add new kinds at the
// end of both, or saved numbers change their meaning.
enum class Door : int32_t {
  Normal,
  CloseForHalfAMinute,
  Close,
  Open,
  OpenAfterFiveMinutes,
  FastNormal,
  FastOpen,
  FastClose,
};

// Rows of kFloors, from 0 for DownToHighest to 12 for Up512.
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
  FastUpToNext,
  DonutRing,
  Up512,
};

enum class Ceiling : int32_t {
  DownToFloor,
  UpToHighest,
  DownToAboveFloor,
  Crusher,
  FastCrusher,
  SilentCrusher,
};

enum class Platform : int32_t { Perpetual, Lift, RaiseAndChange, RaiseToNextAndChange, FastLift };

// A slow step of 8 units at a quarter unit per tic takes 32 tics; a fast one of 16 units at 4
// takes 4.
inline constexpr Stairs kSlowStairs{.step = 8_units, .speed = kFracUnit / 4, .crush = true};
inline constexpr Stairs kFastStairs{.step = 16_units, .speed = 4_units, .crush = true};

extern const MoverRules kMoverRules;

}  // namespace tw::vell
