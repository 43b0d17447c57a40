// The weapon in a player's hands: its overlays, raising and lowering, firing, and the change to
// another weapon when the ammunition runs out.
#pragma once

#include "quarle/play/p_player.h"

namespace tw::quarle {

// Moves one of the five overlays to a state and on through those that last no time, running
// each row's action. State::Null takes the overlay away.
void P_SetPlayerSprite(Player& player, int slot, State state);

// A new body: every overlay is cleared and the ready weapon comes up.
void P_SetupWeaponSprites(Player& player);

// One tic of the overlays, from the player's think. The flash follows the weapon and the two
// halves of the targeter close in as the accuracy grows.
void P_TickWeaponSprites(Player& player);

// Brings up the pending weapon, or the ready one when no change is pending.
void P_StartWeaponRaise(Player& player);

// True when the ready weapon can fire. Otherwise the best weapon that can becomes pending and
// the ready one goes down.
bool P_HasAmmoToFire(Player& player);

// Fires the ready weapon, when it has the ammunition for it.
void P_StartWeaponAttack(Player& player);

void P_LowerWeaponForDeath(Player& player);

}  // namespace tw::quarle
