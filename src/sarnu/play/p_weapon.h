// The weapon in a player's hands: raising, lowering, firing and changing it.
#pragma once

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

// Sarnu's weapons have no muzzle flash, so these always mean the weapon's own overlay.
void P_SetPlayerSprite(Player& player, State state);
void P_SetPlayerSpriteQuiet(Player& player, State state);  // Without the actions.

// For a new body: raises the ready weapon.
void P_SetupWeaponSprites(Player& player);
void P_TickWeaponSprites(Player& player);

void P_LowerWeaponForDeath(Player& player);
void P_ReadyPigWeapon(Player& player);
// Raises the weapon from the bottom; also for a player whose class has changed.
void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon);

int32_t P_ManaPerShot(const Player& player);
// One shot of the ready weapon.
void P_SpendMana(Player& player, Mana kind);

}  // namespace tw::sarnu
