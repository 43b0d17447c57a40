// Morvant's state table: every animation step of every thing and weapon. The rows are written out
// in sequences/. Demos, saved games, patch files and sprite lumps all depend on them.
#pragma once

#include "engine/util/m_enum_array.h"
#include "morvant/data/state_names.h"
#include "world/p_states.h"

namespace tw::morvant {

enum class Action : uint8_t;
enum class Sprite : int32_t;

using StateInfo = StateRow<State, Sprite, Action>;
using StateTable = EnumArray<State, StateInfo, kNumStates>;

// Patch files change the rows in place.
extern StateTable states;

}  // namespace tw::morvant
