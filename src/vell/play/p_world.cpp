/*
 * Plugs this game's rules into the shared world code, loads levels and runs the world's tic.
 * P_InitRules has to run before a level is loaded, because spawning players calls back through
 * play_host. P_LoadLevel then clears the old level, reads the map and fills it, after which
 * P_RunPlayTick moves it on one tic at a time.
 */
#include "vell/play/p_world.h"

#include "engine/system/i_system.h"
#include "engine/system/z_zone.h"
#include "engine/util/m_string.h"
#include "engine/wad/w_wad.h"
#include "render/r_sprite_defs.h"
#include "shell/g_flow.h"
#include "vell/game/s_sound.h"
#include "vell/play/monsters/brain.h"
#include "vell/play/p_move.h"
#include "vell/play/p_overflow.h"
#include "vell/play/p_respawn.h"
#include "vell/play/p_spawn.h"
#include "vell/play/specials/mover_kinds.h"
#include "vell/play/specials/p_spec.h"
#include "world/p_game.h"
#include "world/p_rules.h"
#include "world/p_setup.h"

namespace tw::vell {
namespace {

// The callbacks cast each Actor to MapObject, so they suit only actors that this game created.
constexpr WorldRules kWorldRules{
    .missing_back_side = MissingBackSide::NullSector,
    .emulate_reject_padding = true,
    .other_random_from_clock = true,
    .sight = SightMethod::NodeTree,
    .slide_step_height = kMaxStepHeight,
    .shots_use_stale_openings = true,
    .first_overflowing_intercept = kFirstOverflowingIntercept,
    .intercept_overflow = P_InterceptOverflow,
    .position_check = [](Actor& actor, Fixed x,
                         Fixed y) { return P_PositionCheck(AsMapObject(actor), x, y); },
    .attempt_move = [](Actor& actor, Fixed x,
                       Fixed y) { return P_AttemptMove(AsMapObject(actor), x, y); },
    .crush_check =
        [](Actor& actor) {
          P_CrushCheck(AsMapObject(actor));
          return true;
        },
};

std::string MapLumpName(int episode, int map) {
  // Map 7 becomes map07 and map 12 map12. The other form adds each number to a digit character, so
  // it works only for 0 to 9: episode 1, map 3 is E1M3.
  if (game.mode == GameMode::Commercial) return M_Format(map < 10 ? "map0%i" : "map%i", map);
  return M_Format("E%cM%c", '0' + episode, '0' + map);
}

void ForgetOldLevel() {
  for (Player& player : players) {
    player.kill_count = player.item_count = player.secret_count = 0;
    // References into the level are dropped before its memory is freed below.
    player.body = nullptr;
    player.attacker = nullptr;
  }
  P_ForgetCubeTargets();
  P_UnloadLevel();
  Z_FreeTagRange(ZT_LEVEL, ZT_LEVEL_SPECIAL);
}

void GivePlayersBodies() {
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (!game.player_in_game[number]) continue;
    // Deathmatch bodies are made here, as P_SpawnMapThing only recorded the starts. Otherwise they
    // exist already and this loop merely checks for them.
    if (game.deathmatch) play_host.spawn_at_deathmatch_spot(number);
    if (!players[number].body) I_Error("P_LoadLevel: no start for player %i", number + 1);
  }
}

// A level's first tic runs even so: until then there is no view to draw.
bool MenuHoldsTheWorld() {
  return !game.netgame && !game.demo_playback && ConsolePlayer().view_z != kViewZBeforeFirstTic;
}

}  // namespace

void P_Init(const PlayHost& host) {
  P_InitRules(host);
  P_InitSwitchTextures();
  P_InitPicAnims();
  R_InitSprites(kSpriteNames, {.replace_by_name = flow.modified_game});
}

// Sets tables only, so it needs no textures or sprites.
void P_InitRules(const PlayHost& host) {
  world_rules = kWorldRules;
  mover_rules = kMoverRules;
  play_host = host;
}

void P_LoadLevel(int episode, int map) {
  S_StartLevelMusic();
  ForgetOldLevel();
  W_ReloadWad();
  P_ReadMap(W_GetNumForName(MapLumpName(episode, map)));
  P_LoadThings();
  GivePlayersBodies();
  ConsolePlayer().view_z = kViewZBeforeFirstTic;  // Only now: a new life would clear it.
  // Spots still queued belong to the old level and would put its items into this one.
  P_ClearRespawnQueue();
  P_SpawnSpecials();
}

void P_RunPlayTick() {
  // A pause stops every kind of game; an open menu does not stop a net game or a demo.
  if (game.paused || (flow.menu_active && MenuHoldsTheWorld())) return;
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number]) P_UpdatePlayer(players[number]);
  }
  // Objects think after the players' commands are carried out, so they meet this tic's thrust and
  // shots.
  P_RunAllThinkers();
  P_UpdateSurfaceAnims();
  P_RespawnQueuedItem();
  // Advances last, so all steps of a tic see the same time.
  ++level.time;
}

}  // namespace tw::vell
