/*
 * Expands the four sequence lists into the single state table; constinit makes the compiler do it,
 * so the table is filled before any dynamic initialisation.
 */
#include "vell/data/states.h"

#include "vell/data/sequences/effects.h"
#include "vell/data/sequences/items.h"
#include "vell/data/sequences/monsters.h"
#include "vell/data/sequences/weapons.h"

namespace tw::vell {

using namespace sequences;

constinit StateTable states{ExpandStates<kNumStates, Sequence>(
    {kWeaponSequences, kEffectSequences, kMonsterSequences, kItemSequences})};

}  // namespace tw::vell
