// The rows of the state table that have names. The numbers are stored in saved games.
#pragma once

#include <cstdint>

namespace tw::sarnu {

// clang-format off
enum class State : int32_t {
  Null = 0, Retired = 1,
  SmallFlameOut = 57, SmallFlame = 60, LargeFlameOut = 67, LargeFlame = 72,
  SpikeRise = 201, BloodySpikeRise = 205, SpikeSink = 215, BloodySpikeSink = 216,
  SkullStatueFilled = 407, GemPedestalFilled = 409,
  StandingTorch = 764, UnlitStandingTorch = 772, WallTorch = 780, UnlitWallTorch = 788,
  UnlitFireBowl = 816, FireBowl = 819, Cauldron = 921, UnlitCauldron = 928,
  BatEmitterOn = 2838, BatEmitterOff = 2841,
};
// clang-format on

inline constexpr int kNumStates = 2848;

}  // namespace tw::sarnu
