/*
 * Links the game to the shared network and tic code. Joining comes first and describes this
 * player's setup; the later check installs the tic callbacks, offers the command line's settings
 * and takes back those that were agreed on. Both need the options and patches to be loaded
 * already.
 */
#include "morvant/game/d_net.h"

#include "engine/patch/deh_main.h"
#include "morvant/game/d_loop.h"
#include "morvant/game/g_input.h"
#include "morvant/game/g_ticker.h"
#include "morvant/play/p_player.h"
#include "morvant/ui/mn_menu.h"
#include "net/d_loop.h"
#include "shell/d_net.h"
#include "shell/g_flow.h"

namespace tw::morvant {
namespace {

// The tic loop calls these by role, so it can drive the game without knowing its functions.
constexpr LoopCallbacks game_loop_callbacks{
    .process_events = D_DispatchEvents,
    .build_tic_command = G_MakeTicCommand,
    .run_tic = D_RunOneTic,
    .run_menu = MN_MenuTicker,
};

}  // namespace

// The checksum covers the patched tables, so it must be computed after the last patch is loaded;
// otherwise players with different tables would look alike.
void D_JoinNetGame() {
  D_ConnectAs({.lowres_turn = D_RecordsTurnsInSteps(),
               .drone = false,
               .max_players = kMaxPlayers,
               .deh_sha1 = DEH_ComputeSha1(),
               .player_class = 0});
}

void D_CheckNetGame() {
  D_SetLoopCallbacks(game_loop_callbacks);
  // What this game does not send goes as 0.
  NetGameSettings settings{.deathmatch = game.deathmatch,
                           .episode = start_options.episode,
                           .map = start_options.map,
                           .skill = static_cast<int32_t>(start_options.skill),
                           .nomonsters = game.no_monsters,
                           .respawn_monsters = game.respawn_option,
                           .game_version = GameVersion::Morvant1_3,
                           .lowres_turn = false,
                           .timelimit = 0,
                           .loadgame = 0};
  // The same variable carries the offer in and the agreed settings out, and only the next call
  // puts them into the game. Code that reads the skill or map before that sees just the command
  // line's wishes.
  D_StartNetSession(settings);
  D_AdoptSettings(settings, kMaxPlayers);
}

}  // namespace tw::morvant
