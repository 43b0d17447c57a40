#include "sarnu/level/p_world.h"
#include "sarnu/play/p_move.h"
#include "sarnu/play/p_play.h"

namespace tw::sarnu {

// The lists of intercepts and touched lines grow as far as a trace needs, and a short reject
// table reads as zeros.
void P_InitWorldRules() {
  world_rules = kSarnuWorldRules;
  world_rules.position_check = [](Actor& actor, Fixed x, Fixed y) {
    return P_TestPosition(AsMapObject(actor), x, y);
  };
  world_rules.attempt_move = [](Actor& actor, Fixed x, Fixed y) {
    return P_AttemptMove(AsMapObject(actor), x, y);
  };
  world_rules.crush_check = [](Actor& actor) {
    P_CrushContact(AsMapObject(actor));
    return true;
  };
}

}  // namespace tw::sarnu
