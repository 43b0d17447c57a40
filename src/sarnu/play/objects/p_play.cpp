/*
 * Drops the shared pointers to map objects, empties the corpse queues, the thing-ID list and the
 * deathmatch spots, and blanks the player starts, so that the next level begins with nothing left
 * from the last.
 */
#include "sarnu/play/p_play.h"

#include "sarnu/play/p_attack.h"
#include "sarnu/play/p_corpses.h"
#include "sarnu/play/p_missile.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_spawn.h"
#include "sarnu/play/p_tid.h"
#include "world/p_slide.h"

namespace tw::sarnu {

void P_ForgetActors() {
  for (Player& player : players) {
    player.body = nullptr;
    player.attacker = nullptr;
    player.poisoner = nullptr;
  }
  P_ForgetCorpses();
  P_ForgetTIDList();
  aim_target = nullptr;
  blocking_mobj = nullptr;
  last_player_missile = nullptr;
  last_puff = nullptr;
  P_ForgetSlideLine();
  for (auto& group : player_starts) group = {};
  deathmatch_starts.clear();
}

}  // namespace tw::sarnu
