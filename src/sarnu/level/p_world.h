// The simulation as a whole: start-up, level set-up and the world tic.
#pragma once

#include <cstdint>

namespace tw::sarnu {

// Tics left of a timed deathmatch; 0 when there is no limit.
inline int32_t game_timer = 0;

// Whether P_LoadLevel caches the level's pictures ahead of time.
inline bool precache_graphics = true;

// At start-up, after the renderer and the sound script.
void P_Init();

// Replaces the old level, gives every player in the game a body and starts the map's song.
void P_LoadLevel(int map);

// For a player without a body, which the search for a free spot needs.
void P_EnterDeathmatch(int player);

// One tic, unless the game is paused.
void P_RunPlayTick();

}  // namespace tw::sarnu
