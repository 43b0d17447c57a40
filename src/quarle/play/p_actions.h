// The routines that states call on entry.
#pragma once

#include "quarle/play/p_mobj.h"
#include "world/p_player.h"

namespace tw::quarle {

using ObjectAction = void(MapObject& self);
using WeaponAction = void(Player& player, PlayerSprite& overlay);

// A patch file can put either kind of action on any state; one of the wrong kind is skipped.
void P_RunAction(Action action, MapObject& self);
void P_RunAction(Action action, Player& player, PlayerSprite& overlay);

ObjectAction A_TurnToTarget;
// Throws one piece of what the object is made of.
ObjectAction A_SpawnDebris;

}  // namespace tw::quarle
