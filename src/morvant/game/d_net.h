// Morvant in a network game: what it offers the server, and what it takes back.
#pragma once

namespace tw::morvant {

// Starts or joins the network game that the command line asks for.
void D_JoinNetGame();

// Hands the tic loop Morvant's callbacks, and adopts the settings of the game that was agreed on.
void D_CheckNetGame();

}  // namespace tw::morvant
