/*
 * Joins the sequences written out in sequences/ into the one state table.
 */
#include "quarle/data/states.h"

#include "quarle/data/sequences/effects.h"
#include "quarle/data/sequences/items.h"
#include "quarle/data/sequences/machines.h"
#include "quarle/data/sequences/monsters.h"
#include "quarle/data/sequences/people.h"
#include "quarle/data/sequences/scenery.h"
#include "quarle/data/sequences/weapons.h"

namespace tw::quarle {

using namespace sequences;

// constinit has the table built at compile time, before any code can read it, yet leaves it
// writable for patch files and the skill.
constinit StateTable states{ExpandStates<kNumStates, Sequence>(
    {kWeaponSequences, kEffectSequences, kFleshDebrisSequences, kMetalDebrisSequences,
     kPeopleSequences, kMonsterSequences, kMachineSequences, kItemSequences, kScenerySequences})};

}  // namespace tw::quarle
