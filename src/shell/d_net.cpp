/*
 * Moves the game's options between the globals `game` and `start_options` and the settings that
 * players of a network game share. D_ConnectAs has to run before D_AdoptSettings, because
 * `game.netgame` decides whether play starts at once. Adopting overwrites the same globals that
 * D_OfferedSettings reads. During play, D_DropDepartedPlayers compares those players with each tic
 * it is given.
 */
#include "shell/d_net.h"

#include <cstdio>
#include <cstring>

#include "engine/patch/deh_str.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "render/r_main.h"
#include "shell/g_demo.h"
#include "shell/g_flow.h"

namespace tw {
namespace {

// The plural comes from the second print: 1 gives "minute." and 5 gives "minutes.", and std::puts
// ends the line.
void PrintTimeLimit(int minutes) {
  if (minutes == 20 && M_HasArg("-dvg")) {
    DEH_PrintReplaced("Dunmere Virtual Gaming: Levels will end after 20 minutes\n");
  } else {
    DEH_PrintReplaced("Levels will end after %d minute", minutes);
    std::puts(minutes > 1 ? "s." : ".");
  }
}

// In "Player 1 left the game" the digit is at index 7, and adding player 2 turns '1' into '3'. A
// text of seven characters or fewer has no such place and gets no number.
const char* DepartureMessage(const char* text, int player) {
  constexpr size_t kDigitAt = 7;
  static char message[80];
  M_CopyString(message, text);
  if (std::strlen(message) > kDigitAt) {
    message[kDigitAt] = static_cast<char>(message[kDigitAt] + player);
  }
  return message;
}

}  // namespace

bool D_RecordsLowresTurns() { return M_HasArg("-record") && !M_HasArg("-longtics"); }

bool D_RecordsTurnsInSteps() { return M_HasArg("-record"); }

bool D_TakeSideViewOptions() {
  if (M_HasArg("-left")) view_angle_offset = kAngle90;
  // Tested last, so "-right" wins when both options are given.
  if (M_HasArg("-right")) view_angle_offset = kAngle270;
  return view_angle_offset != 0;
}

void D_ConnectAs(NetConnectData data) {
  data.game_mode = game.mode;
  data.game_mission = game.mission;
  data.wad_sha1 = W_ComputeDirectorySha1();
  // D_InitNetGame stands first, so "-solo-net" cannot keep it from running. That option turns on
  // the network game's rules even when no connection was made.
  game.netgame = D_InitNetGame(data) || M_HasArg("-solo-net");
}

// The number of players and the console player are not filled in here, though D_AdoptSettings
// depends on both.
NetGameSettings D_OfferedSettings() {
  return {.deathmatch = game.deathmatch,
          .episode = start_options.episode,
          .map = start_options.map,
          .skill = static_cast<int32_t>(start_options.skill),
          .nomonsters = game.no_monsters,
          .fast_monsters = game.fast_option,
          .respawn_monsters = game.respawn_option,
          .game_version = game.version,
          .lowres_turn = D_RecordsLowresTurns(),
          .timelimit = game.time_limit,
          .loadgame = start_options.load_slot};
}

void D_AdoptSettings(const NetGameSettings& settings, int max_players) {
  // Checked before any global changes. Players count from 0 here but from 1 in the message:
  // `consoleplayer` 4 with `num_players` 4 is refused as "player 5 of 4".
  if (settings.num_players < 1 || settings.num_players > max_players ||
      settings.consoleplayer < 0 || settings.consoleplayer >= settings.num_players) {
    I_Error("D_CheckNetGame: Cannot be player %i of %i in a game for up to %i",
            settings.consoleplayer + 1, settings.num_players, max_players);
  }
  // The new value is built in full before it is assigned, so `start_now` on the right is still the
  // old one. A request to start at once therefore survives, and a network game always makes one.
  start_options = {.skill = Skill{settings.skill},
                   .episode = settings.episode,
                   .map = settings.map,
                   .start_now = start_options.start_now || game.netgame,
                   .load_slot = settings.loadgame};
  game.deathmatch = settings.deathmatch;
  game.no_monsters = settings.nomonsters;
  game.fast_option = settings.fast_monsters;
  game.respawn_option = settings.respawn_monsters;
  game.time_limit = settings.timelimit;
  game.console_player = settings.consoleplayer;
  // Players fill the slots from 0 without gaps: with two of them, slots 0 and 1 are true and the
  // rest are cleared.
  for (int i = 0; i < kMaxPlayerSlots; ++i) game.player_in_game[i] = i < settings.num_players;

  flow.lowres_turn = settings.lowres_turn;
  if (flow.lowres_turn) {
    std::puts(
        "NOTE: Turning resolution is reduced; this is probably because there is a client "
        "recording a Vanilla demo.");
  }
}

void D_PrintNetSummary(const NetGameSettings& settings) {
  DEH_PrintReplaced("player %i of %i (%i nodes)\n", settings.consoleplayer + 1,
                    settings.num_players, settings.num_players);
  if (game.time_limit > 0 && game.deathmatch) PrintTimeLimit(game.time_limit);
}

void D_DropDepartedPlayers(const TicSet& set, const char* text, void (*announce)(const char*),
                           bool (*finish_recording)()) {
  if (game.demo_playback) return;
  for (int i = 0; i < kMaxPlayerSlots; ++i) {
    if (!game.player_in_game[i] || set.in_game[i]) continue;
    game.player_in_game[i] = false;
    announce(DepartureMessage(text, i));
    // Asked again for each player who leaves, so a `finish_recording` that clears the flag is not
    // called twice when two go in the same tic.
    if (game.demo_recording) finish_recording();
  }
}

}  // namespace tw
