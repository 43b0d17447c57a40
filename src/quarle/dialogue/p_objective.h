// The mission objective: one text shared by the game, replaced from log lumps and kept in saves.
#pragma once

#include <string>
#include <string_view>

#include "engine/util/m_bytes.h"
#include "quarle/play/p_player.h"

namespace tw::quarle {

inline constexpr size_t kObjectiveSize = 300;  // With the terminator, in the save folder's file.

// At most kObjectiveSize - 1 characters.
inline std::string mission_objective;

// Up to the first zero byte or the limit, whichever comes first.
void P_SetObjective(Bytes text);

// What a player who is born again is told.
void P_ResetObjective();

// The name has been through DEH_LookupString. A missing lump leaves the text as it is.
void P_LoadObjective(std::string_view lump);

// A conversation's log: the lump must exist.
void P_LoadLogForReply(int32_t log);

}  // namespace tw::quarle
