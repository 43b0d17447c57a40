// Vell's automap.
#pragma once

#include "engine/input/d_event.h"

namespace tw::vell {

bool AM_HandleKey(const InputEvent& event);
void AM_AutomapTicker();
void AM_DrawMap();
void AM_StopAutomap();

}  // namespace tw::vell
