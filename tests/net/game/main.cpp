// The smallest game that the tic loop can drive. Every command follows from the player and the tic,
// so each program can check all that it is told about the others.
//
// Besides the network options:  -name NAME, -quitat TIC, -maxplayers N, -othergame, -master ADDRESS
#include <cstdio>
#include <string>

#include "engine/config/m_settings.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "net/d_loop.h"
#include "net/net_main.h"
#include "net/net_master.h"
#include "net/net_search.h"

namespace tw {
namespace {

constexpr int kReportInterval = 20;

NetGameSettings settings{.episode = 1, .map = 1, .game_version = GameVersion::Vell1_9};
std::string players_seen;

// The fields change at different rates, so that a lost or repeated difference shows.
TicCommand Script(int player, int32_t tic) {
  return {.forward = static_cast<int8_t>(tic + player),
          .side = static_cast<int8_t>(player - tic / 7),
          .turn = static_cast<int16_t>(tic / 3 * 997 * (player + 1)),
          .chat_char = static_cast<uint8_t>(tic % 11 == player ? 'a' + player : 0),
          .buttons = static_cast<uint8_t>((tic / 13 + player) & 0x7F),
          .consistency = static_cast<uint8_t>(tic / 2),
          .extra_buttons = static_cast<uint8_t>(tic / 17),
          .inventory = tic % 19 == 0 ? 40000 + player : 0,
          .look_fly = static_cast<uint8_t>(tic / 5),
          .artifact = static_cast<uint8_t>(tic % 23 == player ? 3 : 0)};
}

void RunTic(TicSet& set) {
  std::string players;
  for (int player = 0; player < kNetMaxPlayers; ++player) {
    players += set.in_game[player] ? 'x' : '.';
    if (set.in_game[player] && set.commands[player] != Script(player, gametic)) {
      I_Error("Wrong command for player %i in tic %i", player, gametic);
    }
  }
  if (players != players_seen) std::printf("players %s from tic %i\n", players.c_str(), gametic);
  players_seen = players;
  if (gametic % kReportInterval == 0) std::printf("ran tic %i.\n", gametic);
  if (gametic == M_ArgInt("-quitat")) I_QuitProgram();
}

void Play() {
  if (const char* name = M_ArgValue("-name")) player_name = name;
  NET_Init();
  NetConnectData self{
      .game_mode = GameMode::Commercial,
      .game_mission = M_HasArg("-othergame") ? GameMission::Qrx : GameMission::Vell2,
      .max_players = M_ArgInt("-maxplayers").value_or(kNetMaxPlayers)};
  D_InitNetGame(self);
  D_SetLoopCallbacks({
      .process_events = [] {},
      .build_tic_command = [](TicCommand& command,
                              int32_t tic) { command = Script(settings.consoleplayer, tic); },
      .run_tic = RunTic,
      .run_menu = [] {},
  });
  D_StartNetSession(settings);
  std::printf("%s synchronisation\n", settings.new_sync ? "new" : "old");
  D_StartTicClock();
  for (;;) TryRunTics();
}

void Startup() {
  if (const char* master = M_ArgValue("-master")) net_master_address = master;
  if (M_HasArg("-dedicated")) NET_RunDedicatedServer();
  if (M_HasArg("-localsearch")) return NET_SearchLAN();
  if (M_HasArg("-search")) return NET_SearchInternet();
  if (const char* address = M_ArgValue("-query")) return NET_QueryAddress(address);
  Play();
}

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { tw::I_RunProgram(argc, argv, tw::Startup); }
