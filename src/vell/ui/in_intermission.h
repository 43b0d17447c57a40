// The statistics and the episode's map, shown between levels.
#pragma once

#include "vell/game/g_results.h"

namespace tw::vell {

// Works on a copy of the record, and leaves the game state alone. Calls G_IntermissionDone when the
// screens are over.
void IN_StartIntermission(const IntermissionInfo& info);
void IN_TickIntermission();
void IN_DrawIntermission();
void IN_EndIntermission();

}  // namespace tw::vell
