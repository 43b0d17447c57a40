// Setting up a level: its map, its things, its players and its specials.
#include <string>

#include "engine/system/i_system.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "morvant/play/objects/p_spawn.h"
#include "morvant/play/p_ambient.h"
#include "morvant/play/p_enemy.h"
#include "morvant/play/p_host.h"
#include "morvant/play/p_player.h"
#include "morvant/play/p_world.h"
#include "morvant/play/specials/p_spec.h"
#include "world/p_setup.h"

namespace tw::morvant {
namespace {

void ForgetOldLevel() {
  // The spots that deathmatch players take while the level is set up raise no teleport sound.
  ConsolePlayer().view_z = kViewZBeforeFirstTic;
  for (Player& player : players) {
    player.kill_count = player.item_count = player.secret_count = 0;
    player.body = nullptr;
    player.attacker = nullptr;
    player.rain1 = nullptr;
    player.rain2 = nullptr;
  }
  last_player_missile = nullptr;
  // Each level lights a torch afresh, so a demo shows the same light whatever was played before.
  torch_flicker = {};
  P_UnloadLevel();
  Z_FreeTagRange(ZT_LEVEL, ZT_LEVEL_SPECIAL);
}

// In deathmatch each player stands for a moment at its cooperative start, so that the test of a
// deathmatch start has a body to try there.
void SpawnAtDeathmatchStarts() {
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (!game.player_in_game[number]) continue;
    Player& player = players[number];
    const MapThing& start = player_starts[number];
    MapObject& stand_in = P_CreateMobj(Units(start.x), Units(start.y), 0, Thing::Player);
    player.body = &stand_in;
    play_host.spawn_at_deathmatch_spot(player);
    P_DeleteMobj(stand_in);
    if (player.body == &stand_in) player.body = nullptr;
  }
}

void CheckEveryPlayerHasABody(const std::string& marker) {
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number] && !players[number].body) {
      I_Error("P_LoadLevel: %s has no start for player %i", marker.c_str(), number + 1);
    }
  }
}

}  // namespace

void P_LoadLevel(int32_t episode, int32_t map, Skill /*skill*/) {
  play_host.start_level_music();
  ForgetOldLevel();
  W_ReloadWad();
  const std::string marker = M_Format("E%cM%c", '0' + episode, '0' + map);
  P_ReadMap(W_GetNumForName(marker));
  P_ClearCorpseQueue();

  P_InitAmbientSound();
  P_ClearBossSpots();
  P_ClearMaceSpots();
  P_LoadThings();
  P_PlaceMace();
  if (game.deathmatch) SpawnAtDeathmatchStarts();
  CheckEveryPlayerHasABody(marker);
  ConsolePlayer().view_z = kViewZBeforeFirstTic;  // Again, since a new life clears it.
  P_StartLevelTimer();
  P_SpawnSpecials();
}

}  // namespace tw::morvant
