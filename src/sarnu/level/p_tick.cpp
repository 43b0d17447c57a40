// One tic of a level being played. The players' and the objects' routines are defined with the
// object code.
#include "sarnu/level/p_mapinfo.h"
#include "sarnu/level/p_world.h"
#include "sarnu/level/specials/p_surface_anims.h"
#include "sarnu/play/p_host.h"
#include "sarnu/play/p_player.h"
#include "world/movers/p_switches.h"
#include "world/p_level.h"
#include "world/p_thinker.h"

namespace tw::sarnu {

void P_RunPlayTick() {
  if (game.paused) return;
  for (int number = 0; number < kMaxPlayerSlots; ++number) {
    if (game.player_in_game[number]) P_UpdatePlayer(players[number]);
  }
  if (game_timer != 0 && --game_timer == 0) {
    play_host.request_level_exit(P_MapForWarpNumber(P_MapNextMap(game.map)), 0);
  }
  P_RunAllThinkers();
  P_UpdateButtons();
  P_UpdateSurfaceAnims();
  ++level.time;
}

}  // namespace tw::sarnu
