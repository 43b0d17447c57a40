// What Sarnu tells the tic loop and the server, and what it takes back from them.
#include <cstdlib>

#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/video/i_startup_screen.h"
#include "net/d_loop.h"
#include "sarnu/game/d_main.h"
#include "sarnu/game/g_game.h"
#include "sarnu/game/g_screens.h"
#include "sarnu/game/st_startup.h"
#include "shell/d_net.h"
#include "shell/d_startup.h"

namespace tw::sarnu {
namespace {

// Stays a constant because the menu entry is a lambda without captures, which finds
// `screens.menu_ticker` when the tic loop calls it.
constexpr LoopCallbacks kLoopCallbacks{
    .process_events = D_DispatchEvents,
    .build_tic_command = G_MakeTicCommand,
    .run_tic = D_RunOneTic,
    .run_menu = [] { screens.menu_ticker(); },
};

// How many ready players the start-up screen has shown so far, kept between calls of
// D_NetProgressCallback.
int progress_count = 0;

// "-class" is taken as it is; what the server sends back is checked.
int32_t RequestedClass() {
  const char* value = M_ArgValue("-class");
  return value ? std::atoi(value) : 0;
}

// Numbers from 0 up to Pig pass; anything else, such as -1, becomes Fighter, so that no slot holds
// a value outside the enumeration.
PlayerClass ClassFromServer(int32_t number) {
  return number >= 0 && number <= Number(PlayerClass::Pig) ? PlayerClass{number}
                                                           : PlayerClass::Fighter;
}

}  // namespace

void D_JoinNetGame() {
  D_ConnectAs({.lowres_turn = D_RecordsTurnsInSteps(),
               .drone = false,
               .max_players = max_players,
               .deh_sha1 = {},
               .player_class = RequestedClass()});
}

// Draws one step for each player newly ready: going from 1 to 3 draws two. If `ready` falls, the
// loop does nothing and the count drops with it, so a later rise is drawn again. False tells the
// caller that the user wants to abort.
bool D_NetProgressCallback(int ready, int total) {
  static_cast<void>(total);
  for (; progress_count < ready; ++progress_count) ST_NetworkStep();
  progress_count = ready;
  return !I_CheckStartupAbort();
}

void D_CheckNetGame() {
  // Set before the session starts, so the tic loop has its callbacks from the outset.
  D_SetLoopCallbacks(kLoopCallbacks);
  if (game.netgame) start_options.start_now = true;

  // What this game does not send goes as 0.
  NetGameSettings settings{.deathmatch = game.deathmatch,
                           .episode = start_options.episode,
                           .map = start_options.map,
                           .skill = static_cast<int32_t>(start_options.skill),
                           .nomonsters = game.no_monsters,
                           .fast_monsters = false,
                           .respawn_monsters = game.respawn_option,
                           .game_version = GameVersion::Sarnu1_1,
                           .lowres_turn = false,
                           .timelimit = 0,
                           .loadgame = 0,
                           .random = 0,
                           .ticdup = 0,
                           .extratics = 0};
  // `settings` goes out with this game's wishes, and the lines below read the outcome from the
  // same struct.
  D_StartNetSession(settings, D_NetProgressCallback);
  D_AdoptSettings(settings, max_players);
  // Covers the slots beyond max_players too, so that each one holds a valid class.
  for (int i = 0; i < kMaxPlayerSlots; ++i) {
    slot_classes[i] =
        i < max_players ? ClassFromServer(settings.player_classes[i]) : PlayerClass::Fighter;
  }
  if (game.netgame) {
    // Reports everyone as ready, which draws the steps still missing before the screen is
    // completed.
    D_NetProgressCallback(settings.num_players, settings.num_players);
    ST_NetworkComplete();
  }
}

void D_ReportFrags() {}

}  // namespace tw::sarnu
