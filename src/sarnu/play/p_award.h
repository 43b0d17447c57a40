// Gives things to players. Each is false when the player has no use or no room for the gift.
#pragma once

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

inline constexpr int32_t kPickupFlash = 6;

bool P_GiveMana(Player& player, Mana kind, int32_t amount);
bool P_GiveBothManas(Player& player, int32_t amount);
bool P_GrantHealth(Player& player, int32_t amount);
bool P_GrantKey(Player& player, int key);
bool P_GrantPower(Player& player, Power power);

// As the amount: fills the slot to the class's value. Any other amount counts five points each.
inline constexpr int32_t kWholeArmorPiece = -1;
bool P_GrantArmor(Player& player, Armor slot, int32_t amount);

// What happens when a thing that collects touches a pickup.
void P_SpecialThing(MapObject& item, MapObject& toucher);

// The class's own armour and that of all four slots.
Fixed P_Protection(const Player& player);

// A deathmatch item goes out of sight and comes back later.
void P_HideSpecial(MapObject& item);

}  // namespace tw::sarnu
