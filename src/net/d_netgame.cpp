// The tic loop's start-up: finding or starting a server, and agreeing on the game's settings.
#include <cstdio>
#include <optional>
#include <string>

#include "engine/system/i_system.h"
#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "net/d_loop.h"
#include "net/d_ticfeed.h"
#include "net/net_client.h"
#include "net/net_loop.h"
#include "net/net_query.h"
#include "net/net_sdl.h"
#include "net/net_server.h"
#include "net/net_waiting.h"

namespace tw {
namespace {

// The pause between polls, so the progress callback runs about ten times a second at most.
constexpr int kStartPollMs = 100;

// Kept from D_InitNetGame, because D_StartNetSession is not given the connect data.
int32_t local_class = 0;

// Also runs after a game played alone, where NET_CL_Disconnect returns at once.
void D_ShutdownNetGame() {
  NET_SV_Stop();
  NET_CL_Disconnect();
}

std::optional<NetAddress> StartLocalServer() {
  NET_SV_Start();
  NET_SV_AttachModule(NET_LoopServerEnd);
  NET_SV_AttachModule(NET_UdpModule);
  NET_SV_Register();
  // NET_CL_JoinServer opens the client end again, so init_client has to bear a second call.
  NET_LoopClientEnd.init_client();
  return NET_LoopClientEnd.resolve({});
}

// The server options win outright. "-connect" replaces what "-autojoin" found, but a search that
// finds nothing is fatal first. Empty means a game played alone.
std::optional<NetAddress> ChooseServer() {
  if (M_HasArg("-server") || M_HasArg("-privateserver")) return StartLocalServer();

  std::optional<NetAddress> server;
  if (M_HasArg("-autojoin")) {
    server = NET_FindLocalServer();
    if (!server) I_Error("No server found on local LAN");
  }
  if (const char* text = M_ArgValue("-connect")) {
    NET_UdpModule.init_client();
    server = NET_UdpModule.resolve(text);
    if (!server) I_Error("Unable to resolve '%s'\n", text);
  }
  return server;
}

void ReadTimingOptions(NetGameSettings& settings) {
  settings.new_sync = M_HasArg("-newsync");
  settings.extratics = M_ArgInt("-extratics").value_or(1);
  settings.ticdup = M_ArgInt("-dup").value_or(1);

  if (settings.ticdup < 1) I_Error("The value of -dup must be at least 1.");
  // Alone, nothing is put in a packet, so only the lower limit of ticdup applies.
  if (!NET_CL_Connected()) return;
  // Each travels in one byte.
  if (settings.ticdup > UINT8_MAX) I_Error("The value of -dup must be at most 255 in a net game.");
  if (settings.extratics < 0 || settings.extratics > UINT8_MAX) {
    I_Error("The value of -extratics must be from 0 to 255 in a net game.");
  }
}

NetGameSettings AwaitGameStart(NetProgressCallback progress) {
  // NET_CL_TakeSettings hands out a copy and clears nothing, so it can be asked again after the
  // loop.
  while (!NET_CL_TakeSettings()) {
    NET_CL_Poll();
    // The awaited server may run in this program and would otherwise get no turn.
    NET_SV_Poll();
    if (!NET_CL_Connected()) I_Error("Lost connection to server");
    const NetWaitData waiting = NET_CL_WaitData().value_or(NetWaitData{});
    if (progress && !progress(waiting.ready_players, waiting.num_players)) {
      I_Error("Netgame startup aborted.");
    }
    // A server that never starts the game is left on request.
    I_QuitOnTerminationSignal();
    I_SleepMs(kStartPollMs);
  }
  return *NET_CL_TakeSettings();
}

}  // namespace

bool D_InitNetGame(NetConnectData& connect_data) {
  I_AddExitHandler(D_ShutdownNetGame, true);
  local_class = connect_data.player_class;

  const auto server = ChooseServer();
  if (!server) return false;
  // Must precede the join, which sends this data and sets drone_mode from it.
  if (M_HasArg("-drone")) connect_data.drone = true;

  const std::string server_text = NET_AddressToString(*server);
  if (!NET_CL_JoinServer(*server, connect_data)) {
    I_Error("D_InitNetGame: Failed to connect to %s\n", server_text.c_str());
  }
  std::printf("D_InitNetGame: Connected to %s\n", server_text.c_str());
  NET_ShowWaitingScreen();
  return true;
}

void D_StartNetSession(NetGameSettings& settings, NetProgressCallback progress) {
  // Must come before the wait: the poll that brings the settings may already store the first tics,
  // and clearing later would lose them.
  D_ClearReceivedTics();
  settings.consoleplayer = 0;
  settings.num_players = 1;
  settings.player_classes[0] = local_class;
  ReadTimingOptions(settings);

  if (NET_CL_Connected()) {
    NET_CL_SendGameStart(settings);
    settings = AwaitGameStart(progress);
  }
  // The server gives a drone a negative slot, which cannot index a player.
  if (drone_mode) settings.consoleplayer = 0;
  D_AdoptSettings(settings);
}

}  // namespace tw
