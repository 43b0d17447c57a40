// Quarle's automap: the seen lines, the players' arrows, the objects on request, and ten marks.
#pragma once

#include "engine/input/d_event.h"

namespace tw::quarle {

// True when the event was used. Opens the map on its key.
bool AM_HandleEvent(const InputEvent& event);
void AM_RunTic();
void AM_Draw();
// Also when a level ends or a conversation starts.
void AM_Close();

// 0 to 2: 1 shows every line, 2 also the objects.
int AM_RevealLevel();

}  // namespace tw::quarle
