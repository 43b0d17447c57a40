/*
 * Checks the slots of the inventory itself: their order, their limits and the cursor. No level is
 * loaded; a bare Player is enough, since P_AddInventoryItem, P_TakeInventoryItems and
 * P_InventoryCount are used here on the player's record alone.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "quarle/play/p_award.h"

namespace tw::quarle {
namespace {

using namespace test;

std::vector<Thing> Kinds(const Inventory& inventory) {
  std::vector<Thing> kinds;
  // Only the first count slots are in use; the rest are not looked at.
  for (int i = 0; i < inventory.count; ++i) kinds.push_back(inventory.slots[i].type);
  return kinds;
}

TEST(QuarleInventory, KindsStaySortedAndTheCursorStaysOnItsItem) {
  Player player;
  ASSERT_TRUE(P_AddInventoryItem(player, Sprite::COIN, Thing::Coin));
  ASSERT_TRUE(P_AddInventoryItem(player, Sprite::PTCH, Thing::MedPatch));
  // The coins came first, at slot 0 under the cursor. The med patch is sorted in before them, so
  // the cursor moves to 1; the shadow armour goes between the two and moves it to 2. The second
  // patch only raises an amount and moves nothing.
  EXPECT_EQ(player.inventory.cursor, 1) << "still on the coins";
  ASSERT_TRUE(P_AddInventoryItem(player, Sprite::SHAD, Thing::ShadowArmour));
  ASSERT_TRUE(P_AddInventoryItem(player, Sprite::PTCH, Thing::MedPatch));
  EXPECT_EQ(Kinds(player.inventory),
            (std::vector{Thing::MedPatch, Thing::ShadowArmour, Thing::Coin}));
  EXPECT_EQ(P_InventoryCount(player, Thing::MedPatch), 2);
  EXPECT_EQ(player.inventory.cursor, 2);

  P_TakeInventoryItems(player, *player.inventory.Find(Thing::MedPatch), 1);
  EXPECT_EQ(player.inventory.count, 3);
  P_TakeInventoryItems(player, *player.inventory.Find(Thing::MedPatch), 1);
  EXPECT_EQ(Kinds(player.inventory), (std::vector{Thing::ShadowArmour, Thing::Coin}));
  // With its last item gone, a kind's slot is closed up and the freed one at the end is emptied.
  EXPECT_EQ(player.inventory.slots[2].type, Thing::None);
  P_TakeInventoryItems(player, *player.inventory.Find(Thing::Coin), 1);
  // The coins under the cursor were the last slot, so the cursor falls back to the armour at 0.
  EXPECT_EQ(player.inventory.cursor, 0);
}

TEST(QuarleInventory, LimitsOfAKindAndOfKinds) {
  Player player;
  // The mass field of thing_info is the most of one kind that can be held.
  for (int i = 0; i < thing_info[Thing::ShadowArmour].mass; ++i) {
    ASSERT_TRUE(P_AddInventoryItem(player, Sprite::SHAD, Thing::ShadowArmour));
  }
  EXPECT_FALSE(P_AddInventoryItem(player, Sprite::SHAD, Thing::ShadowArmour));

  for (int32_t type = 1; player.inventory.count < kMaxInventoryKinds; ++type) {
    // The med patch is kept out so that its refusal below can only come from the number of kinds.
    // The result of adding is not checked, as the shadow armour is already at its limit and may
    // come up again.
    if (Thing{type} == Thing::MedPatch || thing_info[Thing{type}].mass < 1) continue;
    P_AddInventoryItem(player, Sprite::TOKN, Thing{type});
  }
  EXPECT_FALSE(P_AddInventoryItem(player, Sprite::PTCH, Thing::MedPatch)) << "thirty kinds";
  EXPECT_EQ(P_InventoryCount(player, Thing::MedPatch), 0);
}

TEST(QuarleInventory, CountsOfWhatIsNotInTheSlots) {
  Player player;
  player.keys[3] = true;
  player.relic_piece = 2;
  player.quest_flags = QuestBit(2);
  // Keys count as 0 or 1, and a relic piece of 2 makes type 198 count as held but not 199. Type
  // 313 yields the quest flags themselves as a number, not an amount.
  const struct {
    int32_t type, count;
  } cases[] = {
      {0, 0},   {Number(Thing::BaseKey) + 3, 1},          {Number(Thing::BaseKey) + 4, 0},
      {198, 1},  // The third piece.
      {199, 0}, {313, static_cast<int32_t>(QuestBit(2))}, {312, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(P_InventoryCount(player, Thing{c.type}), c.count) << c.type;
}

}  // namespace
}  // namespace tw::quarle
