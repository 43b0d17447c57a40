// Picking things up.
#pragma once

#include "vell/play/p_mobj.h"

namespace tw::vell {

// The item is known by its sprite, not its type, and stays where it is when it is of no use.
void P_SpecialThing(MapObject& item, MapObject& toucher);

}  // namespace tw::vell
