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

// Brings the pending weapon, or the ready one when none is pending, up from the bottom.
void P_StartWeaponRaise(Player& player);
// True when the ready weapon can fire; otherwise picks another and puts this one away.
bool P_HasManaToFire(Player& player);
// The body swings, the weapon goes into its attack, and the monsters hear it.
void P_StartWeaponAttack(Player& player);

void P_LowerWeaponForDeath(Player& player);
void P_ReadyPigWeapon(Player& player);
// Raises the weapon from the bottom; also for a player whose class has changed.
void P_RestoreWeaponAfterMorph(Player& player, Weapon weapon);

int32_t P_ManaPerShot(const Player& player);
// One shot of the ready weapon.
void P_SpendMana(Player& player, Mana kind);

// Turns the body toward what the last aim found, by at most five degrees.
void P_TurnToAimTarget(MapObject& body);

// The class bosses fire the fourth weapons of their classes.
void A_BossGreatswordFire(MapObject& boss);
void A_BossSpiritRodFire(MapObject& boss);
void A_BossEmberStaffFire(MapObject& boss);

}  // namespace tw::sarnu
