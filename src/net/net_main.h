// What a game's start-up calls besides the tic loop. The console searches are in net_search.h.
#pragma once

namespace tw {

// Binds the "player_name" setting.
void NET_BindPlayerName();

// Gives the player a default name when the configuration held none.
void NET_Init();

// "-dedicated": serves games without playing in them.
[[noreturn]] void NET_RunDedicatedServer();

}  // namespace tw
