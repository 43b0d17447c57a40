// The two queues that limit how many dead monsters and players lie in a level.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// Empties the monsters' queue; with `scan`, refills it from the corpses in the level.
void P_ResetCorpseQueue(bool scan);
void P_ForgetCorpses();

void P_UnqueueCorpse(const MapObject& corpse);

}  // namespace tw::sarnu
