/*
 * Checks what happens when a player's body touches a thing in the level. Item lays a thing at the
 * spot where Hero stands by default, and P_PickUpThing is called directly, so no movement is
 * needed to bring them together. Whether the thing was taken is read from calls.deleted, and the
 * effect on the player from the record, the message and the flash.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"
#include "quarle/play/p_award.h"
#include "quarle/play/player/damage.h"

namespace tw::quarle {
namespace {

using namespace test;

MapObject& Item(Thing type, Fixed z = 0) {
  MapObject& item = Spawn(type, 64, 64);
  // Replaces the solid, shootable flags that Spawn gives. The picture is set too, as Spawn leaves
  // it out, and z is taken as a Fixed so that a test can choose fractions of a unit.
  item.flags = {Flag::Pickup};
  item.sprite = Number(P_SpriteOfType(type));
  item.z = z;
  return item;
}

TEST(QuarlePickups, ReachIsTheBodysHeightUpAndEightUnitsDown) {
  // Both ends belong to the reach: with a body 56 high standing at 0, an item is taken from -8 up
  // to 56, and one unit further either way leaves it.
  const struct {
    Fixed rise;
    bool taken;
  } cases[] = {{-9_units, false}, {-8_units, true}, {56_units, true}, {57_units, false}};
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    MapObject& item = Item(Thing::Coin, c.rise);
    P_PickUpThing(item, *hero.body);
    EXPECT_EQ(calls.deleted.size(), c.taken ? 1u : 0u) << c.rise;
  }
}

TEST(QuarlePickups, ATakenItemIsNamedAndFlashes) {
  Start();
  Player& hero = Hero();
  MapObject& item = Item(Thing::Coin);
  P_PickUpThing(item, *hero.body);
  EXPECT_EQ(calls.deleted, std::vector<const MapObject*>{&item});
  EXPECT_EQ(hero.message, std::string("You picked up the ") + thing_info[Thing::Coin].name + ".");
  EXPECT_EQ(hero.bonus_count, kBonusFlash);
  EXPECT_EQ(calls.sounds, std::vector{Sound{42}});
}

TEST(QuarlePickups, AFullInventoryLeavesTheItem) {
  Start();
  Player& hero = Hero();
  // Filled exactly to the limit for this kind, so that one more is too many.
  Carry(hero, Sprite::SHAD, Thing::ShadowArmour, thing_info[Thing::ShadowArmour].mass);
  MapObject& item = Item(Thing::ShadowArmour);
  P_PickUpThing(item, *hero.body);
  EXPECT_TRUE(calls.deleted.empty());
  // The refusal is marked by a leading exclamation mark in pickup_message, which is not part of
  // the text the player sees.
  EXPECT_EQ(pickup_message[0], '!');
  EXPECT_EQ(hero.message, "You cannot hold any more.");
  EXPECT_EQ(hero.bonus_count, 0);
}

TEST(QuarlePickups, ArmourIsWornWhenNoneIs) {
  Start();
  Player& hero = Hero();
  P_PickUpThing(Item(Thing::LeatherArmour), *hero.body);
  EXPECT_EQ(hero.armour_type, kLeatherArmour);
  EXPECT_EQ(hero.armour_points, 100);
  P_PickUpThing(Item(Thing::MetalArmour), *hero.body);
  EXPECT_EQ(hero.armour_type, kLeatherArmour) << "the second goes into the inventory";
  EXPECT_EQ(P_InventoryCount(hero, Thing::MetalArmour), 1);
}

// On the medium skill: a clip of bullets is 10, of missiles 4 and of cells 20.
TEST(QuarlePickups, Ammunition) {
  // A dropped clip gives half, 10 / 2 = 5. The mini missiles give five clips' worth here, 5 * 4 =
  // 20, and the crate a single one. The flame thrower brings (2 + 3) * 20 = 100 cells.
  const struct {
    Thing type;
    bool dropped;
    Ammo kind;
    int32_t amount;
  } cases[] = {
      {Thing::Clip, false, Ammo::Bullets, 10},
      {Thing::Clip, true, Ammo::Bullets, 5},
      {Thing::MiniMissiles, false, Ammo::Missiles, 20},  // The reverse of the table of gifts.
      {Thing::MissileCrate, false, Ammo::Missiles, 4},
      {Thing::FlameThrower, false, Ammo::Cells, 100},  // Two clips with it, three more besides.
  };
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    MapObject& item = Item(c.type);
    if (c.dropped) item.flags.Set(Flag::Dropped);
    P_PickUpThing(item, *hero.body);
    EXPECT_EQ(hero.ammo[c.kind], c.amount) << Number(c.type);
  }
}

TEST(QuarlePickups, AWeaponHeldAlreadyStaysUnlessItsAmmunitionIsWanted) {
  Start();
  Player& hero = Hero();
  hero.weapons_owned[Weapon::AssaultGun] = true;
  // Owned and with full bullets, the gun has nothing to offer, so it stays and no message is
  // shown.
  hero.ammo[Ammo::Bullets] = hero.max_ammo[Ammo::Bullets];
  P_PickUpThing(Item(Thing::AssaultGun), *hero.body);
  EXPECT_TRUE(calls.deleted.empty());
  EXPECT_TRUE(hero.message.empty());

  hero.ammo[Ammo::Bullets] = 0;
  P_PickUpThing(Item(Thing::AssaultGun), *hero.body);
  EXPECT_EQ(calls.deleted.size(), 1u);
  // Two clips come with the weapon: 2 * 10 = 20.
  EXPECT_EQ(hero.ammo[Ammo::Bullets], 20);
}

TEST(QuarlePickups, KeysFlashLongerTheFirstTime) {
  Start();
  Player& hero = Hero();
  P_PickUpThing(Item(Thing::GoldKey), *hero.body);
  EXPECT_TRUE(hero.keys[Number(Thing::GoldKey) - Number(Thing::BaseKey)]);
  // A key not held before adds 12 to the flash that every item taken here gives.
  EXPECT_EQ(hero.bonus_count, 12 + kBonusFlash);
}

TEST(QuarlePickups, QuestItemsCompleteTheirQuestButEightWaitsOnSix) {
  // The quest number is read from the speed of the thing, which is changed for the pickup and put
  // back afterwards. In the last row quest 6 is already complete, so quest 8 is not set and the
  // flags stay as they were.
  const struct {
    int32_t quest;
    uint32_t before, after;
  } cases[] = {
      {3, 0, QuestBit(3)},
      {8, 0, QuestBit(8)},
      {8, QuestBit(6), QuestBit(6)},
  };
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    hero.quest_flags = c.before;
    const int32_t quest = thing_info[Thing::Chalice].speed;
    thing_info[Thing::Chalice].speed = c.quest;
    MapObject& item = Item(Thing::Chalice);
    item.flags.Set(Flag::QuestItem);
    P_PickUpThing(item, *hero.body);
    thing_info[Thing::Chalice].speed = quest;
    EXPECT_EQ(hero.quest_flags, c.after) << c.quest;
  }
}

TEST(QuarlePickups, TheRelicIsPiecedTogether) {
  Start();
  Player& hero = Hero();
  MapObject& first = Item(Thing::Relic1);
  P_PickUpThing(first, *hero.body);
  EXPECT_EQ(hero.pending_weapon, Weapon{7});
  EXPECT_EQ(calls.deleted.size(), 1u);
  MapObject& later = Item(Thing::Relic3);
  // The frame tells which piece this is. Touching it raises relic_piece to 2 although the thing
  // itself is left lying, so the count of deletions stays at the one for the first piece.
  later.frame = 2;
  P_PickUpThing(later, *hero.body);
  EXPECT_EQ(hero.relic_piece, 2);
  EXPECT_EQ(calls.deleted.size(), 1u) << "a later piece stays";
}

TEST(QuarlePickups, SpectresHurtWhoTouchesThem) {
  Start();
  Player& hero = Hero();
  MapObject& spectre = Item(Thing::RainSpectre);
  P_PickUpThing(spectre, *hero.body);
  // One touch costs 5 health, 100 - 5 = 95, and the spectre is not taken away.
  EXPECT_EQ(hero.health, 95);
  EXPECT_TRUE(calls.deleted.empty());
}

}  // namespace
}  // namespace tw::quarle
