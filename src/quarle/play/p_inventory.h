// The items that a player carries, sorted by type: counting, using and throwing them.
#pragma once

#include <array>

#include "quarle/data/sprites.h"
#include "quarle/data/things.h"

namespace tw::quarle {

struct Player;

struct InventorySlot {
  Sprite sprite = Sprite::None;
  Thing type = Thing::None;
  int32_t amount = 0;
};

inline constexpr int kMaxInventoryKinds = 30;

struct Inventory {
  // Among the slots in use; null when there is none.
  InventorySlot* Find(Thing type);
  InventorySlot* Find(Sprite sprite);

  // Closes the gap, and keeps the cursor on a slot in use.
  void Remove(InventorySlot& slot);

  std::array<InventorySlot, kMaxInventoryKinds + 2> slots;  // Empty from `count` on.
  int32_t count = 0;
  int32_t cursor = 0;
};

// Also answers for keys, pieces of the relic and quest tokens. Any number may be asked for.
int32_t P_InventoryCount(const Player& player, Thing type);

// False when the player can carry no more of the kind, or no more kinds.
bool P_AddInventoryItem(Player& player, Sprite sprite, Thing type);
void P_TakeInventoryItems(Player& player, InventorySlot& slot, int32_t count);

// Uses one up, if the player has one and it has any effect.
bool P_ActivateInventoryItem(Player& player, Sprite sprite);

// Coins leave as the largest piece that the player can afford.
void P_ThrowInventoryItem(Player& player, Sprite sprite);

}  // namespace tw::quarle
