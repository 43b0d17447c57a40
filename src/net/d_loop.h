// The clock of every game: turns real time into 35 tics a second, gathers each player's command
// for a tic, and runs the tics that are complete.
//
// A game calls, in this order: D_InitNetGame; D_SetLoopCallbacks and D_StartNetSession;
// D_StartTicClock; then TryRunTics once per frame.
#pragma once

#include <array>
#include <cstdint>

#include "net/d_ticcmd.h"
#include "net/net_game.h"

namespace tw {

// One tic of all players.
struct TicSet {
  std::array<TicCommand, kNetMaxPlayers> commands{};
  std::array<bool, kNetMaxPlayers> in_game{};
};

struct LoopCallbacks {
  void (*process_events)();
  void (*build_tic_command)(TicCommand& command, int32_t tic);  // The command starts out zeroed.
  // The set is the loop's own: what the game changes in it is seen again under tic duplication.
  void (*run_tic)(TicSet& set);
  void (*run_menu)();  // Follows process_events, also when no command can be built.
};

// Called while the game start is awaited; false aborts the start.
using NetProgressCallback = bool (*)(int ready_players, int total_players);

// Game tics run so far, which during run_tic is the number of the tic being run. Only the loop
// changes it.
extern int32_t gametic;
// How many game tics each tic set is run for.
extern int32_t tic_dup;
// Set for a timed demo: each TryRunTics builds and runs one tic, whatever the real time.
extern bool single_tic_mode;
// This program only watches a network game.
extern bool drone_mode;

// Starts or joins the network game that the command line asks for and shows the waiting screen
// until it is launched. False for a game played alone. "-drone" sets connect_data.drone.
bool D_InitNetGame(NetConnectData& connect_data);

void D_SetLoopCallbacks(const LoopCallbacks& callbacks);

// Completes the settings; in a network game, offers them and waits for the server's.
void D_StartNetSession(NetGameSettings& settings, NetProgressCallback progress = nullptr);

void D_StartTicClock();

// Builds the tics that are due and runs those that are complete. Waits for at least one, but gives
// up after a few tics' time so that the menu still works in a stalled network game.
void TryRunTics();

// Keeps commands and packets flowing during long frames and screen wipes.
void D_UpdateNet();

}  // namespace tw
