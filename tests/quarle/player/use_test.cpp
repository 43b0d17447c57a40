/*
 * Checks what using or throwing a carried item does to the player, the inventory and the map. A
 * test calls Start, takes a player from Hero, fills the inventory with Carry and then calls
 * P_ActivateInventoryItem or P_ThrowInventoryItem. Results are read back from the player and from
 * calls, the record of sounds, spawned types and created and deleted objects. The expectations on
 * calls are exact, so the loops that check them for each case call Start again every time round.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "quarle/play/p_award.h"
#include "world/p_angles.h"

namespace tw::quarle {
namespace {

using namespace test;

// Reads the name from thing_info at the time of the call, so it follows whatever the table holds
// then.
std::string UsedMessage(Thing type) {
  return std::string("You used the ") + thing_info[type].name + ".";
}

TEST(QuarleItemUse, EachKindOfItem) {
  const struct {
    Sprite sprite;
    Thing type;
    // Health expected after use, from a start of 30: the patch adds 10, the kit 25, and the
    // surgery kit brings it to 100.
    int32_t health, armour_type;
    // Items that grant no power name Strength with 0 tics, which only checks that this power stays
    // unset.
    Power power;
    int32_t power_tics;
  } cases[] = {
      {Sprite::PTCH, Thing::MedPatch, 40, kNoArmour, Power::Strength, 0},
      {Sprite::MKIT, Thing::MedicalKit, 55, kNoArmour, Power::Strength, 0},
      {Sprite::SURG, Thing::SurgeryKit, 100, kNoArmour, Power::Strength, 0},
      {Sprite::ARM1, Thing::MetalArmour, 30, kMetalArmour, Power::Strength, 0},
      {Sprite::ARM2, Thing::LeatherArmour, 30, kLeatherArmour, Power::Strength, 0},
      {Sprite::SHAD, Thing::ShadowArmour, 30, kNoArmour, Power::Invisibility, 1925},
      {Sprite::SUIT, Thing::EnvironmentSuit, 30, kNoArmour, Power::EnvironmentSuit, 2800},
      {Sprite::TRGR, Thing::Targeter, 30, kNoArmour, Power::Targeter, 5600},
  };
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero();
    hero.health = hero.body->health = 30;
    // Two are carried so that a successful use leaves exactly one behind.
    Carry(hero, c.sprite, c.type, 2);
    EXPECT_TRUE(P_ActivateInventoryItem(hero, c.sprite)) << Number(c.type);
    EXPECT_EQ(P_InventoryCount(hero, c.type), 1) << Number(c.type);
    EXPECT_EQ(hero.health, c.health) << Number(c.type);
    EXPECT_EQ(hero.armour_type, c.armour_type) << Number(c.type);
    EXPECT_EQ(hero.powers[c.power], c.power_tics) << Number(c.type);
    EXPECT_EQ(hero.message, UsedMessage(c.type));
    EXPECT_EQ(calls.sounds, std::vector{Sound::ItemPickup}) << Number(c.type);
  }
}

TEST(QuarleItemUse, WhatHasNoEffectIsKept) {
  Start();
  Player& hero = Hero();
  Carry(hero, Sprite::PTCH, Thing::MedPatch, 1);
  Carry(hero, Sprite::COIN, Thing::Coin, 5);
  EXPECT_FALSE(P_ActivateInventoryItem(hero, Sprite::PTCH)) << "in full health";
  EXPECT_FALSE(P_ActivateInventoryItem(hero, Sprite::COIN));
  EXPECT_FALSE(P_ActivateInventoryItem(hero, Sprite::MKIT)) << "not carried";
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 1);
  EXPECT_EQ(P_InventoryCount(hero, Thing::Coin), 5);
  EXPECT_TRUE(hero.message.empty());
  EXPECT_TRUE(calls.sounds.empty());

  // Below full health the patch would normally work, so the refusal that follows can only come
  // from the burning cheat.
  hero.health = 50;
  hero.cheats.Set(kCheatBurning);
  EXPECT_FALSE(P_ActivateInventoryItem(hero, Sprite::PTCH)) << "a burning player";
  EXPECT_EQ(hero.health, 50);
}

TEST(QuarleItemUse, TheScannerNeedsTheMap) {
  Start();
  Player& hero = Hero();
  Carry(hero, Sprite::SCNR, Thing::Scanner, 1);
  // Unlike the refusals in the test above, this one leaves a message, though the scanner is kept.
  EXPECT_FALSE(P_ActivateInventoryItem(hero, Sprite::SCNR));
  EXPECT_EQ(hero.message, "The scanner won't work without a map!");
  EXPECT_EQ(P_InventoryCount(hero, Thing::Scanner), 1);

  // A single tic of the map power is enough, and the scanner raises it to 2800.
  hero.powers[Power::Map] = 1;
  EXPECT_TRUE(P_ActivateInventoryItem(hero, Sprite::SCNR));
  EXPECT_EQ(hero.powers[Power::Map], 2800);
  EXPECT_EQ(hero.inventory.count, 0);
}

TEST(QuarleItemUse, TheMessageFitsItsLine) {
  Start();
  Player& hero = Hero();
  hero.health = 50;
  Carry(hero, Sprite::PTCH, Thing::MedPatch, 1);
  // thing_info outlives this test, so the name is saved here and put back once the last message
  // has been made.
  const char* name = thing_info[Thing::MedPatch].name;
  thing_info[Thing::MedPatch].name = "patch of a make that nobody can ever remember";
  P_ActivateInventoryItem(hero, Sprite::PTCH);
  // The text is cut at 43 characters: 13 for "You used the " and 30 of the name, which leaves no
  // room for the full stop.
  EXPECT_EQ(hero.message, "You used the patch of a make that nobody ca");

  // The first patch was used up and brought health from 50 to 60, still low enough for a second to
  // work.
  Carry(hero, Sprite::PTCH, Thing::MedPatch, 1);
  thing_info[Thing::MedPatch].name = nullptr;
  P_ActivateInventoryItem(hero, Sprite::PTCH);
  thing_info[Thing::MedPatch].name = name;
  EXPECT_EQ(hero.message, "You used the Item.");
}

// Coins go as the largest piece that the player can make up.
TEST(QuarleThrowing, ThirtySevenCoins) {
  Start();
  Player& hero = Hero();
  Carry(hero, Sprite::COIN, Thing::Coin, 37);
  // 37 less a sack of 25 leaves 12, less a ten leaves 2, then single coins leave 1 and 0.
  const int32_t left[] = {12, 2, 1, 0};
  for (const int32_t coins : left) {
    P_ThrowInventoryItem(hero, Sprite::COIN);
    EXPECT_EQ(P_InventoryCount(hero, Thing::Coin), coins);
  }
  EXPECT_EQ(calls.spawned,
            (std::vector{Thing::CoinSack, Thing::TenCoins, Thing::Coin, Thing::Coin}));
  EXPECT_EQ(hero.inventory.count, 0);
  P_ThrowInventoryItem(hero, Sprite::COIN);
  EXPECT_EQ(calls.spawned.size(), 4u) << "none left";
  for (const MapObject* thrown : calls.created) {
    EXPECT_TRUE(thrown->flags.HasAll({Flag::Dropped, Flag::Pickup}));
  }
}

// The spread of the throw is at most 127 fine angles either way, so a player who faces a
// diagonal always throws to the far end of the band around it.
TEST(QuarleThrowing, NeverAlongADiagonal) {
  const struct {
    Angle facing;
    // A diagonal is an odd multiple of 1024 fine angles, and each result lies 450 past it: 1024 +
    // 450 = 1474. As 450 exceeds the spread of 127, the random part cannot alter the outcome.
    uint32_t fine;
  } cases[] = {{kAngle45, 1474}, {kAngle45 * 3, 3522}, {kAngle45 * 5, 5570}, {kAngle45 * 7, 7618}};
  for (const auto& c : cases) {
    Start();
    Player& hero = Hero(0, 128, 128);
    MapObject& body = *hero.body;
    body.angle = c.facing;
    // Movement along x alone shows that the player's speed is added to the throw: vx gains 3
    // units, vy nothing.
    body.vx = 3_units;
    Carry(hero, Sprite::PTCH, Thing::MedPatch, 2);
    P_ThrowInventoryItem(hero, Sprite::PTCH);
    ASSERT_EQ(calls.created.size(), 1u);
    const MapObject& patch = *calls.created[0];
    // The distance between the centres is both radii and a gap of 4 units, measured along the
    // final direction, not the one faced.
    const Fixed reach = body.radius + patch.radius + 4_units;
    EXPECT_EQ(patch.angle, Angle{c.fine} << 19);
    EXPECT_EQ(patch.x, body.x + M_FixedMultiply(reach, FineCosine(c.fine))) << c.fine;
    EXPECT_EQ(patch.y, body.y + M_FixedMultiply(reach, FineSine(c.fine))) << c.fine;
    EXPECT_EQ(patch.z, body.z + 10_units);
    EXPECT_EQ(patch.vx, 3_units + M_FixedMultiply(5_units, FineCosine(c.fine))) << c.fine;
    EXPECT_EQ(patch.vy, M_FixedMultiply(5_units, FineSine(c.fine))) << c.fine;
    EXPECT_EQ(patch.vz, 1_units);
    EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 1);
  }
}

TEST(QuarleThrowing, NothingIsTakenWhenTheThingHasNoRoom) {
  Start();
  Player& hero = Hero(0, 30, 128);
  hero.body->angle = kAngle180;  // Into the wall.
  Carry(hero, Sprite::PTCH, Thing::MedPatch, 2);
  P_ThrowInventoryItem(hero, Sprite::PTCH);
  ASSERT_EQ(calls.created.size(), 1u);
  // The thing is created first and removed when it doesn't fit, so a count of 2 below shows that
  // the inventory is charged only after it has found room.
  EXPECT_EQ(calls.deleted, std::vector<const MapObject*>{calls.created[0]});
  EXPECT_EQ(P_InventoryCount(hero, Thing::MedPatch), 2);
}

TEST(QuarleThrowing, ABeaconIsPlacedForItsOwnersSide) {
  Start();
  Player& hero = Hero();
  hero.allegiance = 3;
  hero.body->angle = kAngle45;
  Carry(hero, Sprite::BECN, Thing::Beacon, 2);
  // A beacon is placed by using it, yet it leaves with the same speed and the same shift off the
  // diagonal as a thrown item.
  EXPECT_TRUE(P_ActivateInventoryItem(hero, Sprite::BECN));
  ASSERT_EQ(calls.created.size(), 1u);
  const MapObject& beacon = *calls.created[0];
  EXPECT_EQ(beacon.type, Thing::Beacon);
  EXPECT_EQ(beacon.target.get(), hero.body.get());
  EXPECT_EQ(beacon.allegiance, 3);
  EXPECT_EQ(beacon.state, thing_info[Thing::Beacon].see_state);
  EXPECT_EQ(beacon.vx, M_FixedMultiply(5_units, FineCosine(1474)));
  EXPECT_EQ(beacon.vz, 1_units);
  EXPECT_EQ(P_InventoryCount(hero, Thing::Beacon), 1);

  // There is no new Start here, so calls still holds the first beacon, and the one deletion
  // belongs to this second attempt.
  hero.body->x = 30_units;
  hero.body->angle = kAngle180;
  EXPECT_FALSE(P_ActivateInventoryItem(hero, Sprite::BECN)) << "against the wall";
  EXPECT_EQ(calls.deleted.size(), 1u);
  EXPECT_EQ(P_InventoryCount(hero, Thing::Beacon), 1);
}

}  // namespace
}  // namespace tw::quarle
