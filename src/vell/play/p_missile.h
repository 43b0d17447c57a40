// Launching and bursting missiles.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_motion.h"

namespace tw::vell {

// The missile may have burst already by the time it is returned.
MapObject& P_LaunchMissileAt(MapObject& source, const MapObject& destination, Thing type);
void P_LaunchPlayerMissile(MapObject& source, Thing type);

// Sends a missile off along another angle, keeping its rate of climb.
void P_TurnMissile(MapObject& missile, Angle angle);

void P_DetonateMissile(MapObject& missile);

}  // namespace tw::vell
