// Sarnu's state table: every animation step of every thing and weapon. The rows are written out in
// sequences/. Demos, saved games and sprite lumps all depend on them.
#pragma once

#include "engine/util/m_enum_array.h"
#include "sarnu/data/state_names.h"
#include "world/p_states.h"

namespace tw::sarnu {

enum class Action : uint8_t;
enum class Sprite : int32_t;

using StateInfo = StateRow<State, Sprite, Action>;

extern const EnumArray<State, StateInfo, kNumStates> states;

}  // namespace tw::sarnu
