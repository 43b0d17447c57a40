// New lives: finding a place for a player's new body. Players go by number.
#pragma once

#include "world/p_level.h"

namespace tw::vell {

// Takes away what does not outlast a level.
void G_PlayerLevelEnd(int number);

// Restarts the level, or in a network game spawns a new body.
void G_RespawnPlayer(int number);
void G_SpawnAtDeathmatchSpot(int number);

// Whether the player may appear there. If so, an old body is queued and the fog is spawned.
bool G_CheckSpot(int number, const MapThing& spot);

// Before a level is loaded.
void G_ClearCorpseQueue();

}  // namespace tw::vell
