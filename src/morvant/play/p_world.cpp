#include "morvant/play/p_world.h"

#include "engine/system/i_timer.h"
#include "engine/system/m_argv.h"
#include "morvant/data/sprites.h"
#include "morvant/play/p_ambient.h"
#include "morvant/play/p_move.h"
#include "morvant/play/p_player.h"
#include "morvant/play/specials/mover_kinds.h"
#include "morvant/play/specials/p_spec.h"
#include "morvant/play/specials/terrain.h"
#include "render/r_sprite_defs.h"
#include "world/p_game.h"
#include "world/p_rules.h"

namespace tw::morvant {
namespace {

// A short reject table reads as zeros, a missing second side as none, and the lists of
// intercepts and touched lines grow as far as a trace needs.
constexpr WorldRules kWorldRules{
    .missing_back_side = MissingBackSide::Nothing,
    .emulate_reject_padding = false,
    .sight = SightMethod::BlockMap,
    .slide_step_height = kMaxStepHeight,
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

int32_t level_timer = 0;

}  // namespace

void P_InitRules(const PlayHost& host) {
  world_rules = kWorldRules;
  mover_rules = kMoverRules;
  play_host = host;
}

void P_Init(const PlayHost& host) {
  P_InitRules(host);
  P_InitSwitchTextures();
  P_InitPicAnims();
  P_InitTerrainTypes();
  // Only the shareware data may lack a sprite; each picture is its own lump, whatever was added.
  R_InitSprites(kSpriteNames, {.require_all = game.mode != GameMode::Shareware});
}

void P_RunPlayTick() {
  if (game.paused) return;
  for (int number = 0; number < kMaxPlayers; ++number) {
    if (game.player_in_game[number]) P_UpdatePlayer(players[number]);
  }
  P_CountDownLevelTimer();
  P_RunAllThinkers();
  P_UpdateSurfaceAnims();
  P_AmbientSound();
  ++level.time;
}

void P_StartLevelTimer() {
  level_timer = 0;
  if (!game.deathmatch) return;
  if (const std::optional<int> minutes = M_ArgInt("-timer"))
    level_timer = *minutes * kTicsPerMinute;
}

void P_CountDownLevelTimer() {
  if (level_timer != 0 && --level_timer == 0) play_host.leave_level();
}

int32_t P_LevelTimer() { return level_timer; }

}  // namespace tw::morvant
