// Morvant's automap, drawn over a scrolling parchment.
#pragma once

#include "engine/input/d_event.h"

namespace tw::morvant {

// True when the automap used the event.
bool AM_HandleKey(const InputEvent& event);
void AM_AutomapTicker();
void AM_DrawMap();
void AM_StartAutomap();
void AM_StopAutomap();

}  // namespace tw::morvant
