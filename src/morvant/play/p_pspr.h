// The weapon overlays: raising, lowering, firing, and the powered forms under the tome of vigor.
#pragma once

#include "morvant/play/p_player.h"

namespace tw::morvant {

// The row of a weapon in the table in force for this player: powered while the tome lasts.
const WeaponInfo& P_WeaponInfo(const Player& player, Weapon weapon);

void P_SetPlayerSprite(Player& player, int slot, State state);
// At level start and respawn: the pending weapon comes up.
void P_RaisePendingWeapon(Player& player);
void P_MovePlayerSprites(Player& player);
void P_DropWeapon(Player& player);
// False, after choosing another weapon, when the ready one lacks ammunition.
bool P_CheckWeaponAmmo(Player& player);
void P_FireReadyWeapon(Player& player);
// Morphing swaps the weapon for the beak and back.
void P_RaiseBeak(Player& player);
void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon);
void P_UpdateBeakHeight(Player& player);

}  // namespace tw::morvant
