// Sending a thing to the destination spot in a tagged sector, or anywhere else it may stand.
#pragma once

#include "morvant/play/p_mobj.h"

namespace tw::morvant {

// To the first destination spot in the first sector with the line's tag that has one. Only from
// the line's front, and never for a thing that may not be teleported.
bool EV_TeleportThing(const Line& line, LineSide side, MapObject& thing);

// With fog at both ends. False when something that it may not kill stands there.
bool P_TeleportTo(MapObject& thing, Fixed x, Fixed y, Angle angle);

}  // namespace tw::morvant
