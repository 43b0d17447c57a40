// This program's side of a network game: joins a server, waits for the game to start, then sends
// the local commands and feeds everybody else's to the tic loop.
#pragma once

#include <cstdint>
#include <optional>

#include "net/d_ticcmd.h"
#include "net/net_io.h"
#include "net/net_records.h"

namespace tw {

// Blocks until the server accepts or rejects the request, five seconds at most.
bool NET_CL_JoinServer(const NetAddress& server, const NetConnectData& connect_data);

// One step: takes the waiting packets and sends what is due. Nothing when not connected.
void NET_CL_Poll();

bool NET_CL_Connected();
bool NET_CL_WaitingForLaunch();
const NetConnectData& NET_CL_ConnectData();
// The server's last word on who is there.
const std::optional<NetWaitData>& NET_CL_WaitData();

// Only the controller's request counts.
void NET_CL_RequestLaunch();
// Says that this client is ready. The controller's settings are the ones played; it is fatal for
// them to be invalid.
void NET_CL_SendGameStart(const NetGameSettings& settings);
// The server's settings, once the game has started.
std::optional<NetGameSettings> NET_CL_TakeSettings();

void NET_CL_QueueTicCommand(const TicCommand& command, int32_t tic);

// Leaves in an orderly way, which blocks for five seconds at most.
void NET_CL_Disconnect();

}  // namespace tw
