// The queue of taken items that come back.
#pragma once

#include "world/p_level.h"

namespace tw::quarle {

// Remembers where a placed item stood, when it is taken or otherwise removed.
void P_QueueItemRespawn(const MapThing& spot);

}  // namespace tw::quarle
