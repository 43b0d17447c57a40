// The routines that states call on entry, one for each action of the state table.
#pragma once

#include "sarnu/data/actions.h"
#include "sarnu/play/p_player.h"

namespace tw::sarnu {

using ObjectAction = void(MapObject& self);
using WeaponAction = void(Player& player, PlayerSprite& overlay);

// An action of the wrong kind for what entered the state is skipped.
void P_RunAction(Action action, MapObject& self);
void P_RunAction(Action action, Player& player, PlayerSprite& overlay);

// Each is defined beside the things that use it.
#define SARNU_DECLARE_WEAPON_ACTION(name) WeaponAction A_##name;
#define SARNU_DECLARE_OBJECT_ACTION(name) ObjectAction A_##name;
SARNU_WEAPON_ACTIONS(SARNU_DECLARE_WEAPON_ACTION)
SARNU_OBJECT_ACTIONS(SARNU_DECLARE_OBJECT_ACTION)
#undef SARNU_DECLARE_WEAPON_ACTION
#undef SARNU_DECLARE_OBJECT_ACTION

}  // namespace tw::sarnu
