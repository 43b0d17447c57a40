// Morvant's rules for the shared level machinery.
#pragma once

#include "morvant/play/p_host.h"

namespace tw::morvant {

// Hands Morvant's rules to the shared world and movers.
void P_InitRules(const PlayHost& host);

// At start-up, once the textures and flats are known: switches, animations and terrain.
void P_Init(const PlayHost& host);

// One world tic: the players, the time limit, the thinkers, the surfaces and the ambient sounds.
// Nothing moves while the game is paused.
void P_RunPlayTick();

// The deathmatch time limit: at level load, "-timer" minutes or none; once per world tic, the
// count down, which leaves the level when it reaches 0.
void P_StartLevelTimer();
void P_CountDownLevelTimer();
int32_t P_LevelTimer();  // In tics; 0 when none runs.

}  // namespace tw::morvant
