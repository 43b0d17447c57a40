// The bits of a Sarnu map object's two flag words: those of every game, and Sarnu's own.
#pragma once

#include "world/p_flags.h"

namespace tw::sarnu {

namespace Flag {
using enum ActorFlag;
inline constexpr ActorFlag Ambush{0x20};  // A noise wakes it only if it sees who made it.
inline constexpr ActorFlag CollectsItems{0x800};
inline constexpr ActorFlag IgnoresLineHeights{0x8000};
inline constexpr ActorFlag AltFade{0x20000};  // The other degree of translucency.
inline constexpr ActorFlag Bloodless{0x80000};
inline constexpr ActorFlag IceCorpse{0x800000};
inline constexpr ActorFlag Charging{0x1000000};
inline constexpr ActorFlag Translation{0x1C000000};  // Three bits: the player colour.
}  // namespace Flag

inline constexpr int kTranslationShift = 26;

namespace Flag2 {
using enum ActorFlag2;
inline constexpr ActorFlag2 Blasted{0x8};     // Thrown by a blast, until it comes to rest.
inline constexpr ActorFlag2 Dropped{0x4000};  // Not placed by the map: never respawns.
inline constexpr ActorFlag2 ImpactsLines{0x200000};
inline constexpr ActorFlag2 PushesLines{0x400000};
inline constexpr ActorFlag2 CrossesAsMonster{0x800000};
inline constexpr ActorFlag2 CrossesAsMissile{0x1000000};
inline constexpr ActorFlag2 KeepsToFlat{0x2000000};
inline constexpr ActorFlag2 NonShootable{0x4000000};  // Missiles pass through.
inline constexpr ActorFlag2 Invulnerable{0x8000000};
inline constexpr ActorFlag2 Dormant{0x10000000};
inline constexpr ActorFlag2 IceDamage{0x20000000};
inline constexpr ActorFlag2 Seeker{0x40000000};
inline constexpr ActorFlag2 Reflective{0x80000000};
}  // namespace Flag2

}  // namespace tw::sarnu
