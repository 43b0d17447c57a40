// The steps that the games' tickers and responders have in common. Players go by number, and
// `player_count` is how many the game has room for.
#pragma once

#include <cstdint>

#include "engine/input/d_event.h"
#include "net/d_ticcmd.h"
#include "world/p_actor.h"

namespace tw {

// Puts a command through the demo that is playing or recording, if any.
void G_PassThroughDemo(TicCommand& command);

// What the console player's command for that tic tells the peers about the world here.
uint8_t G_ConsistencyFor(int32_t tic);

// Fatal when the command's sender saw another world. Then notes the world as it is now: where the
// body stands or, without one, `fallback`.
void G_CheckConsistency(int player, const TicCommand& command, const Actor* body, uint8_t fallback);

// Notes moves that are faster than running. True when it is this player's turn to be named for one.
bool G_CaughtUsingTurbo(int player, const TicCommand& command, int player_count);
void G_ForgetTurbo();

// Shows the view of the next player in the game.
void G_NextDisplayPlayer(int player_count);

// A key press, or a mouse or joystick event with a button down.
bool G_IsPress(const InputEvent& event);

}  // namespace tw
