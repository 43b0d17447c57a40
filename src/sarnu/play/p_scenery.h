// What line specials can ask of the scenery.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// The arguments are intensity, duration, damage radius, tremor radius and the thing ID of the
// centres. False when there is no such thing.
bool P_StartLocalQuake(const SpecialArgs& args);

// It stops being solid at once and goes when its balls have gone.
void P_RemoveBridge(MapObject& bridge);

}  // namespace tw::sarnu
