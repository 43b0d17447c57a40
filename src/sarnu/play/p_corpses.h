// The two queues that limit how many dead monsters and players lie in a level.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

inline constexpr int kMonsterCorpseSlots = 64;
inline constexpr int kPlayerCorpseSlots = 32;

// A new corpse takes the slot of the oldest, which is removed, once the queue is full.
void P_QueueMonsterCorpse(MapObject& corpse);
void P_QueuePlayerCorpse(MapObject& corpse);

// Empties the monsters' queue; with `scan`, refills it from the corpses in the level.
void P_ResetCorpseQueue(bool scan);
// Empties both queues, before a level is unloaded.
void P_ForgetCorpses();

// Called for every object that is removed: it leaves whichever queue holds it.
void P_UnqueueCorpse(const MapObject& corpse);

}  // namespace tw::sarnu
