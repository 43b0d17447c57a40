// What line specials can ask of the scenery.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// The arguments are intensity, duration, damage radius, tremor radius and the thing ID of the
// centres. False when there is no such thing.
bool P_StartLocalQuake(const SpecialArgs& args);

// It stops being solid at once and goes when its balls have gone.
void P_RemoveBridge(MapObject& bridge);

// Where a bridge ball is, from the bridge's centre, at each 256th of its circle.
Fixed P_BridgeOrbitX(uint8_t place);
Fixed P_BridgeOrbitY(uint8_t place);

// Throws a clod of earth up from the ground at `radius` around the thing.
void P_ScatterSpikeDirt(MapObject& self, Fixed radius);

}  // namespace tw::sarnu
