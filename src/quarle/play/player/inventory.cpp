// The inventory: kinds sorted by type, each up to its type's mass.

#include "quarle/play/p_inventory.h"

#include <algorithm>

#include "quarle/play/p_player.h"

namespace tw::quarle {

namespace {

// The relic's pieces count as held items of these types, one for each piece.
constexpr int32_t kFirstRelicItem = 196;
constexpr int32_t kLastRelicItem = 200;
constexpr int32_t kFirstToken = 312;
constexpr int32_t kLastToken = 342;

// The value that Remove writes over a slot once it falls out of use.
InventorySlot kEmptySlot{};

}  // namespace

// Looks at the first count slots, so a cleared slot past them can't match. The pointer goes into
// the array itself: after a removal or an insertion the same place may hold another kind. Null
// when the kind is not carried.
InventorySlot* Inventory::Find(Thing type) {
  const auto end = slots.begin() + count;
  const auto found =
      std::find_if(slots.begin(), end, [&](auto& slot) { return slot.type == type; });
  return found == end ? nullptr : &*found;
}

InventorySlot* Inventory::Find(Sprite sprite) {
  const auto end = slots.begin() + count;
  const auto found =
      std::find_if(slots.begin(), end, [&](auto& slot) { return slot.sprite == sprite; });
  return found == end ? nullptr : &*found;
}

void Inventory::Remove(InventorySlot& slot) {
  const auto end = slots.begin() + count;
  std::move(slots.begin() + (&slot - slots.data()) + 1, end,
            slots.begin() + (&slot - slots.data()));
  --count;
  // P_AddInventoryItem also compares the slot just past the last kind. A leftover of the same type
  // there would have its amount raised while count left it out.
  slots[count] = kEmptySlot;
  // With three kinds and the cursor on place 2, removing one leaves count at 2, so the cursor
  // steps back to 1, the last kind.
  if (cursor != 0 && cursor >= count) --cursor;
}

// Callers should test for non-zero or a threshold with care: keys and relic pieces yield 0 or 1, a
// quest token yields its whole bit, and other kinds yield the amount carried.
int32_t P_InventoryCount(const Player& player, Thing type) {
  const int32_t number = Number(type);
  if (number == 0) return 0;
  if (type >= Thing::BaseKey && type <= Thing::TowerKey) {
    return player.keys[number - Number(Thing::BaseKey)];
  }
  if (number >= kFirstRelicItem && number <= kLastRelicItem) {
    // Pieces are cumulative: item 198 counts as held once relic_piece is 2 or more.
    return player.relic_piece >= number - kFirstRelicItem;
  }
  if (number >= kFirstToken && number <= kLastToken) {
    return static_cast<int32_t>(player.quest_flags & QuestBit(number - kFirstToken + 1));
  }
  const InventorySlot* slot = const_cast<Inventory&>(player.inventory).Find(type);
  return slot ? slot->amount : 0;
}

bool P_AddInventoryItem(Player& player, Sprite sprite, Thing type) {
  player.status_changed = true;
  if (!decltype(thing_info)::Contains(type)) return false;
  Inventory& inventory = player.inventory;
  for (int place = 0; place <= inventory.count; ++place) {
    InventorySlot& slot = inventory.slots[place];
    if (slot.type == type) {
      if (slot.amount >= thing_info[type].mass) return false;
      ++slot.amount;
      return true;
    }
    // Walks on to the first greater type or to the end. With types 5 and 9 held, a 7 passes 5 and
    // stops at place 1, and 9 moves up to place 2.
    if (slot.type <= type && place < inventory.count) continue;
    if (inventory.count == kMaxInventoryKinds || place == kMaxInventoryKinds) return false;
    std::move_backward(inventory.slots.begin() + place, inventory.slots.begin() + inventory.count,
                       inventory.slots.begin() + inventory.count + 1);
    slot = {sprite, type, 1};
    const bool was_empty = inventory.count == 0;
    ++inventory.count;
    // Keeps the cursor on the kind it pointed at, which has just moved up one place. The first
    // item of all leaves the cursor alone.
    if (!was_empty && inventory.cursor >= place) ++inventory.cursor;
    return true;
  }
  return false;
}

void P_TakeInventoryItems(Player& player, InventorySlot& slot, int32_t count) {
  const int32_t before = slot.amount;
  slot.amount -= count;
  // After the removal the slot reference names whatever moved into its place, so callers must read
  // the type or name beforehand.
  if (before == count) player.inventory.Remove(slot);
  player.status_changed = true;
}

}  // namespace tw::quarle
