// The inventory: carrying, using and removing artifacts and puzzle items, and the console player's
// cursor over them.
#include "sarnu/play/p_inventory.h"

#include <algorithm>

#include "sarnu/audio/s_sound.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_map.h"

namespace tw::sarnu {
namespace {

// Keeps a player's inventory as a packed run of slots, one per artifact type, with ordinary
// artifacts ahead of puzzle items. Granting adds to a stack or opens a slot; using looks the type
// up, activates it and then spends one from its slot. artifact_count is the total over the stacks,
// while inventory_slots is the number of stacks. The cursor is a single shared object that belongs
// to the console player, so changes to it sit behind is_console().
constexpr int32_t kUseFlashFrames = 4;

int32_t SlotOf(const Player& player, Artifact type) {
  for (int32_t slot = 0; slot < player.inventory_slots; ++slot) {
    if (player.inventory[slot].type == type) return slot;
  }
  return -1;
}

int32_t FirstPuzzleSlot(const Player& player) {
  for (int32_t slot = 0; slot < player.inventory_slots; ++slot) {
    if (IsPuzzleItem(player.inventory[slot].type)) return slot;
  }
  // With no puzzle item the answer is one past the last slot, so an insertion there becomes an
  // append.
  return player.inventory_slots;
}

}  // namespace

bool P_GrantArtifact(Player& player, Artifact type) {
  auto& inventory = player.inventory;
  if (const int32_t slot = SlotOf(player, type); slot >= 0) {
    // In cooperative play a puzzle item stays in the world after it is taken; refusing a second
    // one keeps a player from stacking it by touching it again.
    if ((IsPuzzleItem(type) && game.cooperative()) || inventory[slot].count >= kMaxOfOneArtifact) {
      return false;
    }
    ++inventory[slot].count;
  } else if (IsPuzzleItem(type)) {
    inventory[player.inventory_slots++] = {type, 1};
  } else {
    // Artifacts keep before the puzzle items.
    const int32_t slot = FirstPuzzleSlot(player);
    // The ranges overlap, so the copy runs from the end. With three slots and an insertion at 1,
    // slot 2 moves to 3 and slot 1 to 2 before slot 1 is overwritten.
    std::copy_backward(inventory.begin() + slot, inventory.begin() + player.inventory_slots,
                       inventory.begin() + player.inventory_slots + 1);
    inventory[slot] = {type, 1};
    // The cursor keeps to the item that it selects; in an empty inventory it selects none.
    const bool selected_an_item = inventory_cursor.slot < player.inventory_slots;
    ++player.inventory_slots;
    if (player.is_console() && selected_an_item && slot <= inventory_cursor.slot) {
      ++inventory_cursor.slot;
      inventory_cursor.bar_position = std::min(inventory_cursor.bar_position + 1, kLastBarPosition);
    }
  }
  if (player.artifact_count == 0) player.ready_artifact = type;
  ++player.artifact_count;
  return true;
}

void P_RemoveFromInventorySlot(Player& player, int32_t slot) {
  auto& inventory = player.inventory;
  --player.artifact_count;
  // While the stack still holds something, no slot moves and the cursor stays where it is.
  if (--inventory[slot].count != 0) return;
  player.ready_artifact = Artifact::None;
  std::copy(inventory.begin() + slot + 1, inventory.begin() + player.inventory_slots,
            inventory.begin() + slot);
  inventory[--player.inventory_slots] = {};
  if (!player.is_console()) return;
  InventoryCursor& cursor = inventory_cursor;
  --cursor.slot;
  cursor.bar_position = std::max(cursor.bar_position - 1, 0);
  // An emptied inventory leaves the cursor at slot 0, and the entry cleared above then becomes the
  // ready artifact.
  cursor.slot = std::clamp(cursor.slot, 0, std::max(player.inventory_slots - 1, 0));
  player.ready_artifact = inventory[cursor.slot].type;
}

void P_SpendInventoryItem(Player& player, int32_t slot) {
  // Read before the removal, which may clear this slot or slide the next item into it.
  const Artifact type = player.inventory[slot].type;
  P_RemoveFromInventorySlot(player, slot);
  if (!player.is_console()) return;
  S_PlaySound(nullptr, IsPuzzleItem(type) ? Sound::PuzzleSuccess : Sound::UseArtifact);
  artifact_flash = kUseFlashFrames;
}

void P_UseArtifactFromInventory(Player& player, Artifact type) {
  if (SlotOf(player, type) < 0) return;
  if (P_ActivateInventoryItem(player, type)) {
    // What the item did may have moved the inventory about.
    if (const int32_t slot = SlotOf(player, type); slot >= 0) P_SpendInventoryItem(player, slot);
  } else if (!IsPuzzleItem(type)) {
    // An ordinary artifact that had no effect is not spent; the cursor steps on to the
    // neighbouring item instead.
    P_MoveInventoryCursor(player);
  }
}

void P_MoveInventoryCursor(Player& player) {
  if (!player.is_console()) return;
  InventoryCursor& cursor = inventory_cursor;
  // The bar position moves only for the low slots: going from slot 8 to 7 leaves it alone, going
  // from 6 to 5 takes one off.
  if (--cursor.slot <= 5) cursor.bar_position = std::max(cursor.bar_position - 1, 0);
  if (cursor.slot < 0) {
    // Past the first slot the cursor wraps to the last: with three slots, 0 becomes -1 and then 2.
    cursor.slot = std::max(player.inventory_slots - 1, 0);
    cursor.bar_position = std::min(kLastBarPosition, cursor.slot);
  }
  player.ready_artifact = player.inventory[cursor.slot].type;
}

}  // namespace tw::sarnu
