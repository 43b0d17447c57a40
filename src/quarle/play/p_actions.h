// The routines that states call on entry, one for each action of the state table.
#pragma once

#include "quarle/data/actions.h"
#include "quarle/play/p_player.h"

namespace tw::quarle {

using ObjectAction = void(MapObject& self);
using WeaponAction = void(Player& player, PlayerSprite& overlay);

// A patch file can put either kind of action on any state; one of the wrong kind is skipped.
void P_RunAction(Action action, MapObject& self);
void P_RunAction(Action action, Player& player, PlayerSprite& overlay);

// When set, told of each action just before its routine runs. The replays use it to show that
// every action of the table is reached.
inline void (*action_observer)(Action action) = nullptr;

// Each is defined beside the things that use it. A_SpawnDebris throws one piece of what the
// object is made of.
#define QUARLE_DECLARE_WEAPON_ACTION(name) WeaponAction A_##name;
#define QUARLE_DECLARE_OBJECT_ACTION(name) ObjectAction A_##name;
QUARLE_WEAPON_ACTIONS(QUARLE_DECLARE_WEAPON_ACTION)
QUARLE_OBJECT_ACTIONS(QUARLE_DECLARE_OBJECT_ACTION)
#undef QUARLE_DECLARE_WEAPON_ACTION
#undef QUARLE_DECLARE_OBJECT_ACTION

}  // namespace tw::quarle
