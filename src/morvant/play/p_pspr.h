// The weapon overlays: raising, lowering, firing, and the powered forms under the tome of vigor.
#pragma once

#include "morvant/play/p_player.h"

namespace tw::morvant {

// The row of a weapon in the table in force for this player: powered while the tome lasts.
const WeaponInfo& P_WeaponInfo(const Player& player, Weapon weapon);

void P_SetPlayerSprite(Player& player, int slot, State state);
// At level start and respawn: the pending weapon comes up.
void P_RaisePendingWeapon(Player& player);
// One tic of the overlays.
void P_MovePlayerSprites(Player& player);
// Puts the ready weapon away, as at death.
void P_DropWeapon(Player& player);
// False, after choosing another weapon, when the ready one lacks ammunition.
bool P_CheckWeaponAmmo(Player& player);
void P_FireReadyWeapon(Player& player);
// The slope of the auto-aim, or the look when it finds nothing.
Fixed P_AimBulletSlope(const MapObject& body);

// Morphing swaps the weapon for the beak and back.
void P_RaiseBeak(Player& player);
void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon);
// The beak rises with each peck.
void P_UpdateBeakHeight(Player& player);

// The ballmace's lob, which its shots throw now and then instead.
void A_MaceLob(Player& player, PlayerSprite& overlay);

}  // namespace tw::morvant
