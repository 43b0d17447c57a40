/*
 * Builds the whole state table at compile time: the six groups of sequences expand into kNumStates
 * rows, which are then wrapped for indexing by State.
 */
#include "sarnu/data/states.h"

#include "sarnu/data/sequences/bosses.h"
#include "sarnu/data/sequences/effects.h"
#include "sarnu/data/sequences/monsters.h"
#include "sarnu/data/sequences/players.h"
#include "sarnu/data/sequences/scenery.h"
#include "sarnu/data/sequences/weapons.h"

namespace tw::sarnu {

using namespace sequences;

constexpr EnumArray<State, StateInfo, kNumStates> states = [] {
  auto rows =
      ExpandStates<kNumStates, Sequence>({kEffectSequences, kScenerySequences, kWeaponSequences,
                                          kPlayerSequences, kMonsterSequences, kBossSequences});
  // With kNumStates at 2848 these are rows 2846 and 2847.
  rows[kNumStates - 2].tics = rows[kNumStates - 1].tics = 0;  // The last two are all zero.
  return EnumArray<State, StateInfo, kNumStates>{rows};
}();

}  // namespace tw::sarnu
