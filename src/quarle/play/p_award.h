// What a player can be given. The results tell whether the gift was of any use.
#pragma once

#include "quarle/play/p_player.h"

namespace tw::quarle {

inline constexpr int32_t kBonusFlash = 6;

// As the number of clips.
inline constexpr int32_t kHalfClip = 0;

// Any thing, from a conversation, a cheat or a special. `sprite` is the one that it gets in the
// inventory. A type outside the table gives nothing.
bool P_GiveItemByType(Player& player, Sprite sprite, Thing type);
inline bool P_GiveToken(Player& player, Thing type) {
  return P_GiveItemByType(player, Sprite::TOKN, type);
}
// Ten points each of stamina and accuracy.
void P_GiveUpgrades(Player& player);

// A player who had none may switch from the dagger to a weapon that uses it.
bool P_GiveAmmo(Player& player, Ammo ammo, int32_t clips);
// A clip of each kind; the first one also doubles what the player can carry.
void P_GiveSatchel(Player& player);
void P_GiveCoins(Player& player, int32_t count);

// True when the item is used up; in a network game a placed weapon stays for the others.
bool P_AwardWeapon(Player& player, Weapon weapon, bool dropped);

// A negative amount is a percentage of the full health to heal up to.
bool P_AwardHealth(Player& player, int32_t amount);
// A negative type is only for a player who wears none.
bool P_AwardArmor(Player& player, int32_t type);
bool P_AwardKey(Player& player, Thing key);
bool P_AwardPower(Player& player, Power power);

}  // namespace tw::quarle
