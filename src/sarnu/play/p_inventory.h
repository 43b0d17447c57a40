// The artifacts and puzzle items that a player holds, and the console player's cursor over them.
#pragma once

#include "sarnu/play/p_player.h"

namespace tw::sarnu {

inline constexpr int32_t kLastBarPosition = 6;

struct InventoryCursor {
  int32_t slot = 0;
  int32_t bar_position = 0;  // Where that slot shows in the bar of seven.
};

inline InventoryCursor inventory_cursor;
inline int32_t artifact_flash = 0;  // Frames left of the flash that shows an item being used.

// False when the player cannot carry another.
bool P_GrantArtifact(Player& player, Artifact type);

// Uses one if the player holds any and it has an effect.
void P_UseArtifactFromInventory(Player& player, Artifact type);

// Only the effect. True when the item is spent.
bool P_ActivateInventoryItem(Player& player, Artifact type);

void P_RemoveFromInventorySlot(Player& player, int32_t slot);

// Takes a spent item from the slot, with the console player's sound and flash.
void P_SpendInventoryItem(Player& player, int32_t slot);

// Selects the item before the selected one. Does nothing but for the console player.
void P_MoveInventoryCursor(Player& player);

// What the artifacts do.
void P_UseBlinkDevice(Player& player);
void P_UseBanishingStone(Player& player);
void P_UseBlastDisc(Player& player);
bool P_UseCircleChant(Player& player);  // True when it helped anyone.

// Throws the object away from the source; kFullBlast also turns missiles back on their makers.
inline constexpr int32_t kFullBlast = 255;
void P_BlastAway(MapObject& source, MapObject& object, int32_t strength);

// Runs a banished monster's special and sends it to a start far away.
void P_BanishObject(MapObject& monster);
void P_SendToDeathmatchStart(MapObject& self);
void P_SendToPlayerStart(MapObject& self);

// Drinks flasks or urns worth at least `needed` health, if the player has that many.
void P_UseHealthReserve(Player& player, int32_t needed);

}  // namespace tw::sarnu
