// The server: gathers clients, starts the game when the controller (the first player to join) asks
// for it, and then relays the players' commands. It never runs game logic.
#pragma once

#include "net/net_io.h"

namespace tw {

void NET_SV_Start();

// Opens the transport as a server and listens on it.
void NET_SV_AttachModule(const NetModule& module);

// Registers with the master server, now and from time to time, unless "-privateserver" is given.
void NET_SV_Register();

// One step: takes the waiting packets and sends what is due. Nothing when no server was started.
void NET_SV_Poll();

// Disconnects every client, which blocks for five seconds at most.
void NET_SV_Stop();

}  // namespace tw
