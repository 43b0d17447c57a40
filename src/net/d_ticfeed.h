// What the rest of the network code tells the tic loop. Games use d_loop.h.
#pragma once

#include "engine/util/m_fixed.h"
#include "net/d_loop.h"

namespace tw {

// Takes the local slot, the players, the tic duplication and the synchronisation mode.
void D_AdoptSettings(const NetGameSettings& settings);

// Tic sets arrive in order, from the first, while there is room for one.
bool D_RoomForReceivedTic();
void D_StoreReceivedTic(const TicSet& set);
// Before a game starts: no tic set has come, and the clock is not moved.
void D_ClearReceivedTics();

// Moves the clock of the new synchronisation mode by that many milliseconds.
void D_NudgeClock(Fixed milliseconds);

// A player plays on alone; a drone that did not ask to leave has nothing left to do.
void D_ConnectionEnded(bool asked_to_leave);

}  // namespace tw
