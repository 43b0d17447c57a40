/*
 * Expands the sequences of four groups into the single table of kNumStates rows, initialized at
 * compile time and left writable.
 */
#include "morvant/data/states.h"

#include "morvant/data/sequences/effects.h"
#include "morvant/data/sequences/monsters.h"
#include "morvant/data/sequences/players.h"
#include "morvant/data/sequences/weapons.h"

namespace tw::morvant {

using namespace sequences;

constinit StateTable states{ExpandStates<kNumStates, Sequence>(
    {kEffectSequences, kWeaponSequences, kPlayerSequences, kMonsterSequences})};

}  // namespace tw::morvant
