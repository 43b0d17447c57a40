// The doors that open when a thing uses the line in front of them.
#pragma once

#include "morvant/play/p_player.h"
#include "world/p_level.h"

namespace tw::morvant {

// True when the line's special is such a door, whether or not it opened. `player` is null for a
// monster. A line without a second side has no door behind it.
bool EV_VerticalDoor(Line& line, Player* player);

}  // namespace tw::morvant
