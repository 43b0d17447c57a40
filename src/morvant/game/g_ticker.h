// One Morvant game tic.
#pragma once

#include "net/d_loop.h"

namespace tw::morvant {

// The tic loop's callback: players who left, the title sequence, and then the ticker.
void D_RunOneTic(TicSet& set);

// Carries out the pending game actions, hands out the commands and runs what is on the screen.
void G_GameTicker(const TicSet& set);

}  // namespace tw::morvant
