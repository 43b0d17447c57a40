// What a Morvant saved game holds after its header: the players and the level in play. Raw
// pointers are stored as zeros, and types and states in the numbering of an older table.
#pragma once

#include "morvant/data/states.h"
#include "morvant/data/things.h"
#include "shell/sv_archive.h"

namespace tw::morvant {

// The stored numbers leave out three states and a type. A stored state of 0 is also how an overlay
// with no state is kept; a thing may rest in state 0 as well.
int32_t SV_StoredState(State state);
State SV_LoadedState(int32_t stored);
int32_t SV_StoredType(Thing type);
Thing SV_LoadedType(int32_t stored);

// Loading overwrites a level that has just been set up.
void SV_SyncLevel(Archive& ar);

}  // namespace tw::morvant
