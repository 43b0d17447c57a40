// The simulation as a whole: start-up, level set-up and the world tic.
#pragma once

#include "quarle/play/p_host.h"

namespace tw::quarle {

// At start-up, after the renderer.
void P_Init(const PlayHost& host);

// The part of P_Init that needs no sprites.
void P_InitRules(const PlayHost& host);

// Whether a level's set-up reads its pictures ahead. A demo's playback sets its levels up without.
inline bool precache_level = true;

// Starts the level's music, replaces the old level and gives every player in the game a body.
void P_LoadLevel(int map);

// One tic, unless the game is paused or waits for the menu.
void P_RunLevelTic();

// Sets the pace of the monsters that the skill and "-fast" affect. The first call takes the tables
// as they then are for the normal pace, so it must come after the patch files.
void P_SetMonsterPace(bool slow, bool fast);

}  // namespace tw::quarle
