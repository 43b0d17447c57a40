// The simulation as a whole: start-up, level set-up and the world tic.
#pragma once

#include "vell/play/p_host.h"

namespace tw::vell {

// At start-up, after the renderer.
void P_Init(const PlayHost& host);

// The part of P_Init that needs no pictures.
void P_InitRules(const PlayHost& host);

// Starts the level's music, replaces the old level and gives every player in the game a body.
void P_LoadLevel(int episode, int map);

// One tic, unless the game is paused or waits for the menu.
void P_RunPlayTick();

}  // namespace tw::vell
