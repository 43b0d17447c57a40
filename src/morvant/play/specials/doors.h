// The doors that open when a thing uses the line in front of them.
#pragma once

#include "morvant/play/p_mobj.h"

namespace tw::morvant {

// True when the line's special is such a door, whether or not it opened. A line without a second
// side has no door behind it.
bool EV_VerticalDoor(Line& line, MapObject& user);

}  // namespace tw::morvant
