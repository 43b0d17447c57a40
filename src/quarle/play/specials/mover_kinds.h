// The kinds of floor, ceiling and platform that Quarle's lines start. Saved games store the
// numbers.
#pragma once

#include "world/movers/p_mover_rules.h"

namespace tw::quarle {

enum class Floor : int32_t {
  DownToHighest,
  DownToLowest,
  FastDownToHighest,
  UpToCeiling,
  UpToNext,
  UpByTexture,
  DownAndChange,
  Up64,
  Up24AndChange,
  UpAndCrush,
  FastUpToNext,
  DonutRing,
  Up512,
  Up512AndChange,
};

enum class Ceiling : int32_t {
  DownToFloor,
  UpToHighest,
  CrushToFloor,
  Crusher,
  FastCrusher,
  SilentCrusher,  // Only its turns are heard.
};

enum class Platform : int32_t {
  Perpetual,
  Lift,
  SlowLift,
  RaiseByAmount,
  RaiseToNext,
  FastLift,
  UpWaitDown,
};

// The lowest floor around above the sector's own. A 23rd higher neighbour is fatal.
Fixed P_NextHigherFloor(const Sector& sector);

extern const MoverRules kMoverRules;

}  // namespace tw::quarle
