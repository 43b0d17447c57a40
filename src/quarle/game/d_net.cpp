// What Quarle tells the tic loop and the server, and what it takes back from them.
#include <cstdio>

#include "engine/patch/deh_main.h"
#include "engine/patch/deh_str.h"
#include "engine/system/m_argv.h"
#include "net/d_loop.h"
#include "quarle/game/d_main.h"
#include "quarle/game/g_game.h"
#include "quarle/game/g_screens.h"
#include "quarle/play/p_host.h"
#include "shell/d_net.h"

namespace tw::quarle {
namespace {

constexpr LoopCallbacks kLoopCallbacks{
    .process_events = D_DispatchEvents,
    .build_tic_command = G_MakeTicCommand,
    .run_tic = D_RunOneTic,
    // The menu runs inside the tic.
    .run_menu = [] {},
};

}  // namespace

void D_JoinNetGame() {
  D_ConnectAs({.lowres_turn = D_RecordsTurnsInSteps(),
               .drone = D_TakeSideViewOptions(),
               .max_players = kMaxPlayers,
               .deh_sha1 = DEH_ComputeSha1()});
}

void D_CheckNetGame() {
  D_SetLoopCallbacks(kLoopCallbacks);
  if (game.netgame) start_options.start_now = true;

  NetGameSettings settings = D_OfferedSettings();
  settings.lowres_turn = D_RecordsTurnsInSteps();
  settings.random = play_options.shuffle_items;
  D_StartNetSession(settings);
  D_AdoptSettings(settings, kMaxPlayers);
  // A server's numbers index tables here.
  start_options.skill = G_ClampSkill(settings.skill);
  play_options.shuffle_items = settings.random != 0;
  // Every network game is a deathmatch.
  if (game.netgame && game.deathmatch == 0) game.deathmatch = 1;

  DEH_PrintReplaced("startmap: %i, skill: %i, enemies: %i, random: %i\n", settings.map,
                    Number(start_options.skill), game.no_monsters ? 0 : 1, settings.random);
  D_PrintNetSummary(settings);
}

}  // namespace tw::quarle
