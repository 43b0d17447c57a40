#include "quarle/play/p_world.h"

#include <cstdio>

#include "engine/system/i_system.h"
#include "engine/wad/w_wad.h"
#include "quarle/play/p_enemy.h"
#include "quarle/play/p_move.h"
#include "quarle/play/p_player.h"
#include "quarle/play/p_spawn.h"
#include "quarle/play/specials/mover_kinds.h"
#include "quarle/play/specials/p_spec.h"
#include "world/movers/p_mover_rules.h"
#include "world/p_rules.h"
#include "world/p_setup.h"
#include "world/p_trace.h"

namespace tw::quarle {
namespace {

// The view height that marks the first tic after a level load.
constexpr Fixed kFreshLevelViewZ = 1;

// A trace that gathers 127 lines and things gives up before it looks at any of them.
constexpr size_t kInterceptsBeforeAbort = 126;

// A seg whose two-sided line names no second side has the map's first side's sector behind it;
// the short reject table is continued as memory once continued it; sight follows the node tree.
constexpr WorldRules kWorldRules{
    .missing_back_side = MissingBackSide::FirstSideOfMap,
    .emulate_reject_padding = true,
    .sight = SightMethod::NodeTree,
    .slide_step_height = kMaxStepHeight,
    .first_overflowing_intercept = kInterceptsBeforeAbort,
    .intercept_overflow = [](size_t, const Intercept&) { return false; },
    .position_check = [](Actor& actor, Fixed x,
                         Fixed y) { return P_TestPosition(AsMapObject(actor), x, y); },
    .attempt_move = [](Actor& actor, Fixed x,
                       Fixed y) { return P_AttemptMove(AsMapObject(actor), x, y); },
    .crush_check = [](Actor& actor) { return P_CrushContact(AsMapObject(actor)); },
};

bool WorldWaits() {
  if (game.paused) return true;
  return !game.netgame && play_host.menu_pauses_game() && !game.demo_playback &&
         ConsolePlayer().view_z != kFreshLevelViewZ;
}

std::string MapMarker(int map) {
  char name[16];
  std::snprintf(name, sizeof name, map < 10 ? "map0%i" : "map%i", map);
  return name;
}

// A body of the level before would be moved through sectors that are gone.
void CheckEveryPlayerHasABody(int map) {
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number] && !players[number].body) {
      I_Error("P_LoadLevel: %s has no start for player %i", MapMarker(map).c_str(), number + 1);
    }
  }
}

}  // namespace

void P_InitRules(const PlayHost& host) {
  world_rules = kWorldRules;
  mover_rules = kMoverRules;
  play_host = host;
}

void P_Init(const PlayHost& host) {
  P_InitRules(host);
  P_InitSwitchList();
  P_InitPicAnims();
  P_LoadTerrainTable();
}

void P_LoadLevel(int map) {
  for (int number = 0; number < kMaxPlayers; ++number) {
    players[number].allegiance = number;
    players[number].kill_count = 0;
    players[number].body = nullptr;
  }
  ConsolePlayer().view_z = kFreshLevelViewZ;
  play_host.start_level_music();

  P_UnloadLevel();
  W_ReloadWad();
  P_ReadMap(W_GetNumForName(MapMarker(map)));
  entity_spawn = {};
  P_LoadThings();
  if (game.deathmatch) {
    for (int number = 0; number < kMaxPlayers; ++number) {
      if (game.player_in_game[number]) play_host.spawn_at_deathmatch_spot(number);
    }
  }
  CheckEveryPlayerHasABody(map);
  P_SpawnLevelSpecials();
  if (precache_level && !game.demo_playback) play_host.precache_level_graphics();
}

void P_RunLevelTic() {
  if (WorldWaits()) return;
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number]) P_PlayerTick(players[number]);
  }
  P_RunAllThinkers();
  P_AnimateLevel();
  play_host.respawn_items();
  ++level.time;
}

}  // namespace tw::quarle
