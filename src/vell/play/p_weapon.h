// The weapon in a player's hands: its overlays, changing it, and running out of ammunition.
#pragma once

#include "vell/play/p_player.h"

namespace tw::vell {

// The slope of the bullets being fired. An overflowing trace can change it between two pellets.
inline Fixed bullet_slope = 0;

// `slot` is kWeaponOverlay or kFlashOverlay.
void P_SetPlayerSprite(Player& player, int slot, State state);

// For a new body: starts raising the ready weapon.
void P_SetupWeaponSprites(Player& player);
// One tic of both overlays.
void P_MoveWeaponSprites(Player& player);

// Answers a weapon key, which may stand for a better weapon of the same kind.
void P_SelectWeapon(Player& player, Weapon wanted);
void P_LowerReadyWeapon(Player& player);
void P_RaisePendingWeapon(Player& player);
void P_FireReadyWeapon(Player& player);

// Starts changing to another weapon when the ready one cannot fire.
bool P_CheckWeaponAmmo(Player& player);

// Whether the ready weapon has this much to fire; one that uses no ammunition always has.
bool P_HasAmmo(const Player& player, int32_t amount);
void P_SpendAmmo(Player& player, int32_t amount);

}  // namespace tw::vell
