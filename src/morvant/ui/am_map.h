// Morvant's automap: the level's lines, anti-aliased, over a parchment that scrolls with the view,
// with the key doors and, at the easiest skill, the keys themselves.
#pragma once

#include <span>

#include "engine/input/d_event.h"
#include "shell/automap/am_window.h"

namespace tw::morvant {

// Offered the events of level play; true when it used one.
bool AM_HandleKey(const InputEvent& event);
void AM_AutomapTicker();
void AM_DrawMap();

void AM_StartAutomap();
// Also when a level ends.
void AM_StopAutomap();

// The console player has taken the key (0 yellow, 1 green, 2 blue): its square goes from the map.
void AM_ForgetKey(int key);

// 0 none, 1 every line, 2 every line and thing.
int AM_CheatLevel();

// The player's arrow and the key's square, facing east, in map units around their place.
std::span<const MapLine> AM_PlayerArrow();
std::span<const MapLine> AM_KeySquare();

}  // namespace tw::morvant
