// What the monster families lend to the rest of the game: shattering what froze to death, and
// the wisps of a Wraith.
#pragma once

#include "sarnu/play/p_mobj.h"

namespace tw::sarnu {

// Bursts into chunks of ice and retires; a player looks on from an ice head.
void P_ShatterIce(MapObject& self);
// How long a chunk of ice lies before it melts, by the floor that it lies on.
void P_IceChunkDelay(MapObject& chunk);

// Now and then the wisps that a Wraith gives off.
void P_WraithSparkle(MapObject& wraith);

}  // namespace tw::sarnu
