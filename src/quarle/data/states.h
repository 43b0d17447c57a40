// Quarle's state table: every animation step of every thing and weapon. The rows are written out in
// sequences/. Demos, saved games, patch files and sprite lumps all depend on them.
#pragma once

#include "engine/util/m_enum_array.h"
#include "quarle/data/actions.h"
#include "quarle/data/sprites.h"
#include "quarle/data/state_names.h"
#include "world/p_states.h"

namespace tw::quarle {

using Sequence = StateSequence<State, Sprite, Action>;
using StateInfo = Sequence::Row;
using StateTable = EnumArray<State, StateInfo, kNumStates>;

// Patch files and the skill change the rows in place.
extern StateTable states;

}  // namespace tw::quarle
