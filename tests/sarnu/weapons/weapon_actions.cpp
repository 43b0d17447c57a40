// The weapon actions run as the state table names them.
#include "sarnu/play/p_actions.h"

namespace tw::sarnu {

void P_RunAction(Action action, Player& player, PlayerSprite& overlay) {
  switch (action) {
#define SARNU_RUN_WEAPON_ACTION(name) \
  case Action::name:                  \
    A_##name(player, overlay);        \
    break;
    SARNU_WEAPON_ACTIONS(SARNU_RUN_WEAPON_ACTION)
#undef SARNU_RUN_WEAPON_ACTION
    default:
      break;
  }
}

}  // namespace tw::sarnu
