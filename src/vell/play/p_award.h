// What a player can be given. The results tell whether the gift was of any use.
#pragma once

#include "vell/play/p_player.h"

namespace tw::vell {

inline constexpr int32_t kBonusFlash = 6;

// As the number of clips.
inline constexpr int32_t kHalfClip = 0;

// A player who had none may switch to a weapon that uses it.
bool P_GiveAmmo(Player& player, Ammo ammo, int32_t clips);

// True when the item is used up; in most network games a placed weapon stays for the others.
bool P_AwardWeapon(Player& player, Weapon weapon, bool dropped);

// Up to 100.
bool P_AwardHealth(Player& player, int32_t amount);
bool P_AwardArmour(Player& player, int32_t armour_class);
void P_AwardKey(Player& player, Key key);
bool P_AwardPower(Player& player, Power power);

// Sets the health of both the player and the body.
void P_SetHealth(Player& player, int32_t health);

}  // namespace tw::vell
