// The routines that states call on entry, one for each action of the state table.
#pragma once

#include "morvant/data/actions.h"
#include "morvant/play/p_player.h"

namespace tw::morvant {

using ObjectAction = void(MapObject& self);
using WeaponAction = void(Player& player, PlayerSprite& overlay);

// A patch file can put either kind of action on any state; one of the wrong kind is skipped.
void P_RunAction(Action action, MapObject& self);
void P_RunAction(Action action, Player& player, PlayerSprite& overlay);

// Each is defined beside the things that use it: objects/, monsters/, pickups/, weapons/, player/.
#define MORVANT_DECLARE_WEAPON_ACTION(name) WeaponAction A_##name;
#define MORVANT_DECLARE_OBJECT_ACTION(name) ObjectAction A_##name;
MORVANT_WEAPON_ACTIONS(MORVANT_DECLARE_WEAPON_ACTION)
MORVANT_OBJECT_ACTIONS(MORVANT_DECLARE_OBJECT_ACTION)
#undef MORVANT_DECLARE_WEAPON_ACTION
#undef MORVANT_DECLARE_OBJECT_ACTION

}  // namespace tw::morvant
