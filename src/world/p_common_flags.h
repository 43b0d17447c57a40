// The whole first flag word as Vell and Morvant have it. The other games differ in some bits.
#pragma once

#include "world/p_flags.h"

namespace tw::common_flag {

using enum ActorFlag;
inline constexpr ActorFlag Ambush{0x20};  // A noise wakes it only if it sees who made it.
inline constexpr ActorFlag CollectsItems{0x800};
inline constexpr ActorFlag IgnoresLineHeights{0x8000};
inline constexpr ActorFlag Dropped{0x20000};  // By a dying monster, so it never respawns.
inline constexpr ActorFlag Bloodless{0x80000};
inline constexpr ActorFlag CountsAsItem{0x800000};
inline constexpr ActorFlag Charging{0x1000000};
inline constexpr ActorFlag Translation{0xC000000};  // Two bits: the player colour.

inline constexpr int kTranslationShift = 26;

}  // namespace tw::common_flag
