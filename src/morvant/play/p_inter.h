// Touching pickups, giving things to players, damage and death.
#pragma once

#include "engine/config/m_settings.h"
#include "morvant/play/p_player.h"

namespace tw::morvant {

// Ordinary messages are shown while the `show_messages` setting is on. A priority message locks
// them out (`message_locked`) until the player's tic sees its time run out.

inline constexpr int32_t kMessageTics = 140;
inline constexpr int32_t kBonusFlash = 6;

// A priority message is always shown and locks out ordinary ones while it lasts.
void P_ShowMessage(Player& player, const char* text, bool priority = false);

bool P_GiveAmmo(Player& player, Ammo type, int32_t amount);
bool P_AwardWeapon(Player& player, Weapon weapon);
bool P_AwardHealth(Player& player, int32_t amount);
bool P_AwardArmour(Player& player, int32_t armour_type);
void P_AwardKey(Player& player, Key key);
bool P_AwardPower(Player& player, Power power);

void P_MakeArtifactDormant(MapObject& item);
void P_HideItem(MapObject& item);

void P_KillThing(MapObject* source, MapObject& target);

}  // namespace tw::morvant
