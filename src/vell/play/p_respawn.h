// Brings back dead monsters in respawn mode, and taken items under the second deathmatch rules.
#pragma once

#include "vell/play/p_mobj.h"
#include "world/p_spots.h"

namespace tw::vell {

// One tic of an object that rests in a lasting state. It may be replaced by a new one.
void P_AwaitMonsterRespawn(MapObject& self);

// Remembers an object that is being removed, if it is an item that can come back.
void P_QueueItemRespawn(const MapObject& item);
// Once per tic.
void P_RespawnQueuedItem();
void P_ClearRespawnQueue();

}  // namespace tw::vell
