// The bits of a Morvant map object's two flag words: the first as Vell has it, the second as
// every game with a second word has it, with two bits of Morvant's own.
#pragma once

#include "world/p_common_flags.h"

namespace tw::morvant {

namespace Flag = common_flag;
using common_flag::kTranslationShift;

namespace Flag2 {
using enum ActorFlag2;
inline constexpr ActorFlag2 PassesGhosts{0x8};    // A missile that flies through ghosts.
inline constexpr ActorFlag2 FeetClipped{0x4000};  // Standing in a liquid just now.
}  // namespace Flag2

}  // namespace tw::morvant
