// The bits of a Quarle map object's flag word: those of every game, and Quarle's own.
#pragma once

#include "world/p_flags.h"

namespace tw::quarle {

namespace Flag {
using enum ActorFlag;
inline constexpr ActorFlag StandsStill{0x20};  // It does not wander.
// Taking it completes a quest. On a monster: it looks all around for targets.
inline constexpr ActorFlag QuestItem{0x800};
inline constexpr ActorFlag FeetClipped{0x2000};  // It stands in a liquid.
inline constexpr ActorFlag Alerted{0x8000};      // In combat, and so past talking to.
inline constexpr ActorFlag Dropped{0x20000};     // By a monster or a player: it never respawns.
inline constexpr ActorFlag Faded = PartlyInvisible;
inline constexpr ActorFlag Mechanical{0x80000};  // Does not bleed, burn or take poison.
inline constexpr ActorFlag Ambush{0x800000};     // A noise wakes it only if it sees who made it.
inline constexpr ActorFlag Bounces{0x1000000};
inline constexpr ActorFlag Ally{0x4000000};  // On the players' side.
inline constexpr ActorFlag Faint{0x8000000};
inline constexpr ActorFlag Translation{0x70000000};  // Three bits: its colours.
inline constexpr ActorFlag Spectral{0x80000000};     // Only the spectral can hurt it.
}  // namespace Flag

inline constexpr int kTranslationShift = 28;

constexpr ActorFlags Colour(uint32_t translation) {
  return ActorFlags::FromBits(translation << kTranslationShift);
}

}  // namespace tw::quarle
