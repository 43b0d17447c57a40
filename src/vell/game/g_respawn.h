// New lives: resetting a player and finding a place for the new body. Players go by number.
#pragma once

#include "world/p_level.h"

namespace tw::vell {

// Takes away all but the scores, and hands out the fist and the pistol.
void G_PlayerReborn(int player);

// Takes away what does not outlast a level.
void G_PlayerLevelEnd(int player);

// Restarts the level, or in a network game spawns a new body.
void G_RespawnPlayer(int player);
void G_SpawnAtDeathmatchSpot(int player);

// Whether the player may appear there. If so, an old body is queued and the fog is spawned.
bool G_CheckSpot(int player, const MapThing& spot);

// Before a level is loaded.
void G_ClearCorpseQueue();

}  // namespace tw::vell
