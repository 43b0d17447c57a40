// The kinds of mover and the line specials that Vell and Morvant have under the same numbers.
#pragma once

#include "world/movers/p_specials.h"

namespace tw::basic {

// Saved games store the numbers. A game numbers its further kinds on from these.
enum class Door : int32_t { Normal, CloseForHalfAMinute, Close, Open, OpenAfterFiveMinutes };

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
};

enum class Ceiling : int32_t { DownToFloor, UpToHighest, DownToAboveFloor, Crusher, FastCrusher };

enum class Platform : int32_t { Perpetual, Lift, RaiseAndChange, RaiseToNextAndChange };

// Each runs the line's special from the game's own table, or else from the common one.
void P_WalkOverLine(std::span<const LineSpecial> own, const Trigger& trigger);
void P_PressSwitch(std::span<const LineSpecial> own, const Trigger& trigger, SoundId sound);

void P_ShootLine(const Trigger& trigger, bool by_player, SoundId sound);

// The plain door, and three locked ones, which monsters try in vain.
bool P_MonsterMayUse(const Line& line);

}  // namespace tw::basic
