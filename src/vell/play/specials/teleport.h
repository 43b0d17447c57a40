// Teleporter lines.
#pragma once

#include "vell/play/p_mobj.h"

namespace tw::vell {

// To the spot in the tagged sector. Only from the front, so that a thing can step off the pad.
bool EV_TeleportThing(const Line& line, LineSide side, MapObject& thing);

}  // namespace tw::vell
