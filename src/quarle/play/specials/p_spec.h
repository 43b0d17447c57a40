// The specials of lines and sectors: what crossing a line, shooting it or standing in a sector
// does.
#pragma once

#include "quarle/play/p_mobj.h"

namespace tw::quarle {

// The thing crossed the line from `side`.
void P_WalkOverLine(Line& line, LineSide side, MapObject& thing);

// Starts the level's sector specials and looks up the textures that they need.
void P_SpawnLevelSpecials();

}  // namespace tw::quarle
