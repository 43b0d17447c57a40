// Teleporting.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// Without fog the traveller also keeps its facing and momentum.
enum class Fog : bool { Off, On };

// False when something is in the way.
bool P_TeleportObject(MapObject& self, Fixed x, Fixed y, Angle angle, Fog fog);

// To one of the objects with the thing ID, drawn at random.
bool P_TeleportToSpot(int32_t tid, MapObject& self, Fog fog);

}  // namespace tw::sarnu
