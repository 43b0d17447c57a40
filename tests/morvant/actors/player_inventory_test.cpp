#include <algorithm>
#include <vector>

#include "morvant/play/p_inter.h"
#include "player_world.h"

namespace tw::morvant::test {
namespace {

using enum Artifact;
using Inventory = std::vector<InventorySlot>;

Inventory Held(const Player& player) {
  return {player.inventory.begin(), player.inventory.begin() + player.slot_count};
}

using Inventories = PlayerTest;

TEST_F(Inventories, KeepKindsInTheOrderFirstTakenUpToSixteenEach) {
  Player& player = Hero();
  MapObject& counted = Spawn(Thing::HealerFlask, 300, 300);
  counted.flags.Set(Flag::CountsAsItem);

  EXPECT_TRUE(P_GiveInventoryItem(player, Torch, nullptr));
  EXPECT_TRUE(P_GiveInventoryItem(player, HealerFlask, &counted));
  EXPECT_TRUE(P_GiveInventoryItem(player, Torch, nullptr));
  for (int i = 0; i < 14; ++i) EXPECT_TRUE(P_GiveInventoryItem(player, Torch, nullptr));
  EXPECT_FALSE(P_GiveInventoryItem(player, Torch, &counted));  // The seventeenth stays.

  EXPECT_EQ(Held(player), (Inventory{{Torch, 16}, {HealerFlask, 1}}));
  EXPECT_EQ(player.artifact_count, 17);
  EXPECT_EQ(player.ready_artifact, Torch);  // The first one taken.
  EXPECT_EQ(player.item_count, 1);
}

// The console player's cursor moves left through the slots and wraps to the last.
TEST_F(Inventories, CursorMovesLeftAndWraps) {
  const struct {
    int slots, bar_slot, cursor;
    int want_bar_slot, want_cursor;
  } cases[] = {
      {3, 2, 2, 1, 1},  // Within the first seven, the box moves with the slot.
      {3, 0, 0, 2, 2},  // Wraps to the last slot.
      {9, 8, 6, 7, 6},  // Beyond the bar's right end the box stays put...
      {9, 6, 6, 5, 5},  // ...until the slot comes within the first six.
      {9, 0, 0, 8, 6},  // Wrapping shows the last seven.
      {0, 0, 0, 0, 0},  // Nothing held: the cursor stays on the first slot.
  };
  const Artifact kinds[] = {RingOfInvincibility, VeilingLamp, HealerFlask, MenderUrn,
                            TomeOfVigor,         Torch,       TimeBomb,    ChangeEgg,
                            WingsOfGales};
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    for (int i = 0; i < c.slots; ++i) Give(player, kinds[i]);
    inventory_cursor.bar_slot = c.bar_slot;
    inventory_cursor.cursor = c.cursor;

    P_NextInventoryItem(player);

    EXPECT_EQ(inventory_cursor.bar_slot, c.want_bar_slot) << c.slots << " " << c.bar_slot;
    EXPECT_EQ(inventory_cursor.cursor, c.want_cursor) << c.slots << " " << c.bar_slot;
    EXPECT_EQ(player.ready_artifact, c.slots ? kinds[c.want_bar_slot] : None);
    TearDown();
  }
}

TEST_F(Inventories, TheNextArtifactCommandMovesOnlyTheConsolePlayersCursor) {
  Player& player = Hero();
  Give(player, Torch);
  Give(player, TimeBomb);
  inventory_cursor.bar_slot = inventory_cursor.cursor = 1;

  Tic(player, {.artifact = 0xFF});
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_EQ(player.ready_artifact, Torch);

  game.console_player = 1;
  Tic(player, {.artifact = 0xFF});
  EXPECT_EQ(inventory_cursor.bar_slot, 0);

  // With nothing held, a command from a peer or a demo leaves the cursor alone.
  game.console_player = 0;
  P_DropInventoryItem(player, 0);
  P_DropInventoryItem(player, 0);
  Tic(player, {.artifact = 0xFF});
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_EQ(inventory_cursor.cursor, 0);
  EXPECT_EQ(player.ready_artifact, None);
}

TEST_F(Inventories, UsingTheLastOfASlotReadiesTheOneNowUnderTheCursor) {
  const struct {
    int used_slot, bar_slot, cursor;
    int want_bar_slot, want_cursor;
    Artifact want_ready;
  } cases[] = {
      {1, 1, 1, 0, 0, Torch},        // The slot under the cursor.
      {2, 2, 2, 1, 1, HealerFlask},  // The last slot.
      {0, 2, 2, 1, 1, TimeBomb},     // The cursor follows the slots that move down.
      {0, 0, 0, 0, 0, HealerFlask},  // It never goes below the first slot...
      {2, 0, 0, 0, 0, Torch},        // ...even when the slot was right of it.
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    Give(player, Torch);
    Give(player, HealerFlask);
    Give(player, TimeBomb);
    player.health = 50;
    inventory_cursor.bar_slot = c.bar_slot;
    inventory_cursor.cursor = c.cursor;

    P_UseInventoryItem(player, player.inventory[c.used_slot].artifact);

    EXPECT_EQ(player.slot_count, 2) << c.used_slot;
    EXPECT_EQ(player.artifact_count, 2) << c.used_slot;
    EXPECT_EQ(inventory_cursor.bar_slot, c.want_bar_slot) << c.used_slot;
    EXPECT_EQ(inventory_cursor.cursor, c.want_cursor) << c.used_slot;
    EXPECT_EQ(player.ready_artifact, c.want_ready) << c.used_slot;
    EXPECT_EQ(player.inventory[2].artifact, None);
    EXPECT_EQ(inventory_cursor.flash_tics, 4);
    EXPECT_EQ(calls.sounds.back(), (PlayedSound{nullptr, Sound::ArtifactUse}));
    TearDown();
  }
}

TEST_F(Inventories, AnArtifactWithNoEffectStaysAndTheCursorMovesOn) {
  Player& player = Hero();
  Give(player, Torch);
  Give(player, MenderUrn);
  inventory_cursor.bar_slot = inventory_cursor.cursor = 1;

  P_UseInventoryItem(player, MenderUrn);  // At full health.
  EXPECT_EQ(Held(player), (Inventory{{Torch, 1}, {MenderUrn, 1}}));
  EXPECT_EQ(inventory_cursor.bar_slot, 0);
  EXPECT_EQ(player.ready_artifact, Torch);
  EXPECT_TRUE(calls.sounds.empty());

  P_UseInventoryItem(player, TimeBomb);  // Not held.
  EXPECT_EQ(player.artifact_count, 2);
  EXPECT_TRUE(calls.spawned.empty());
}

// What each artifact does when used, seen from a player facing north at (256, 256).
TEST_F(Inventories, EachArtifactsEffect) {
  Player& player = Hero();
  MapObject& body = *player.body;
  player.health = 40;
  for (const Artifact artifact : {RingOfInvincibility, VeilingLamp, HealerFlask, MenderUrn,
                                  TomeOfVigor, Torch, WingsOfGales}) {
    EXPECT_TRUE(P_ApplyArtifact(player, artifact)) << Number(artifact);
  }
  EXPECT_EQ(player.power(Power::Invulnerability), 1050);
  EXPECT_EQ(player.power(Power::Invisibility), 2100);
  EXPECT_TRUE(body.flags.Has(Flag::PartlyInvisible));
  EXPECT_EQ(player.health, 100);  // 40 + 25, then + 100 up to the maximum.
  EXPECT_EQ(player.power(Power::WeaponLevel2), 1400);
  EXPECT_EQ(player.power(Power::Torch), 4200);
  EXPECT_EQ(player.power(Power::Flight), 2100);
  EXPECT_TRUE(body.flags2.Has(Flag2::Flies));

  // None of them works twice while its power lasts, nor healing at full health.
  for (const Artifact artifact : {RingOfInvincibility, VeilingLamp, HealerFlask, MenderUrn,
                                  TomeOfVigor, Torch, WingsOfGales, None}) {
    EXPECT_FALSE(P_ApplyArtifact(player, artifact)) << Number(artifact);
  }
  EXPECT_FALSE(P_ApplyArtifact(player, Artifact{11}));

  // Eggs go out ahead and 15 and 30 degrees to either side.
  EXPECT_TRUE(P_ApplyArtifact(player, ChangeEgg));
  constexpr Angle k15 = 0x5555555;
  EXPECT_EQ(calls.missiles, (std::vector<Missile>{{Thing::EggMissile, kAngle90},
                                                  {Thing::EggMissile, kAngle90 - k15},
                                                  {Thing::EggMissile, kAngle90 + k15},
                                                  {Thing::EggMissile, kAngle90 - 2 * k15},
                                                  {Thing::EggMissile, kAngle90 + 2 * k15}}));
}

TEST_F(Inventories, TheTomeReadiesThePoweredStaffAndGauntlets) {
  const struct {
    Weapon ready;
    std::vector<State> overlay;
  } cases[] = {
      {Weapon::Staff, {State::PoweredStaffReady}},
      {Weapon::Gauntlets, {State::PoweredGauntletsReady}},
      {Weapon::Crossbow, {}},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& player = Hero();
    player.ready_weapon = c.ready;
    EXPECT_TRUE(P_ApplyArtifact(player, TomeOfVigor));
    EXPECT_EQ(calls.overlay_states, c.overlay) << Number(c.ready);
    TearDown();
  }
}

// The bomb lands about 24 units ahead of the feet; one dropped by a light body falls 15 units
// lower.
TEST_F(Inventories, TheTimeBombIsLeftAheadOfTheFeet) {
  for (const bool light : {false, true}) {
    SetUp();
    Player& player = Hero(256, 256, 20);
    player.body->angle = 0;
    player.body->flags2.Set(Flag2::LowGravity, light);
    EXPECT_TRUE(P_ApplyArtifact(player, TimeBomb));
    ASSERT_EQ(calls.spawned, std::vector<Thing>{Thing::TimeBomb});
    const MapObject& bomb = *AsMapObject(player.body->subsector->sector->things);
    EXPECT_EQ(bomb.type, Thing::TimeBomb);
    EXPECT_EQ(bomb.x, 256_units + 24 * 65535);  // The fine table's cosine and sine of 0.
    EXPECT_EQ(bomb.y, 256_units + 24 * 25);
    EXPECT_EQ(bomb.z, light ? 5_units : 20_units);
    EXPECT_EQ(bomb.target.get(), player.body);
    TearDown();
  }
}

TEST_F(Inventories, TheBlinkDeviceTakesThePlayerToItsStartOrARandomDeathmatchStart) {
  const struct {
    int32_t deathmatch;
    Fixed x, y;
    Angle angle;
  } cases[] = {
      {0, 100_units, 100_units, kAngle90},
      // The first play draw is 8, so the first of the two starts.
      {1, 400_units, 100_units, kAngle180},
  };
  for (const auto& c : cases) {
    SetUp();
    game.deathmatch = c.deathmatch;
    Player& player = Hero();
    Give(player, BlinkDevice);
    P_UseInventoryItem(player, BlinkDevice);
    const MapObject& body = *player.body;
    EXPECT_EQ(body.x, c.x);
    EXPECT_EQ(body.y, c.y);
    EXPECT_EQ(body.angle, c.angle);
    EXPECT_EQ(player.slot_count, 0);
    EXPECT_TRUE(std::ranges::count(calls.sounds, PlayedSound{nullptr, Sound::WeaponPickup}));
    TearDown();
  }
}

TEST_F(Inventories, ADeathmatchStartsAngleIsCutToAMultipleOf45Degrees) {
  game.deathmatch = 1;
  deathmatch_starts = {{.x = 400, .y = 400, .angle = 300, .type = 11}};
  Player& player = Hero();
  P_ArtifactTeleport(player);
  EXPECT_EQ(player.body->angle, 6 * kAngle45);
}

TEST_F(Inventories, ABlinkDeviceSavesFromAKillingBlowAtHalfHealth) {
  Player& player = Hero();
  EXPECT_FALSE(P_UseBlinkDeviceToSurvive(player));
  Give(player, BlinkDevice);
  player.health = player.body->health = 7;
  EXPECT_TRUE(P_UseBlinkDeviceToSurvive(player));
  EXPECT_EQ(player.health, 4);
  EXPECT_EQ(player.body->health, 4);
  EXPECT_EQ(player.body->x, 100_units);
  EXPECT_EQ(player.artifact_count, 0);
}

// Before a killing blow: flasks (25 each, easiest skill only), else urns (100 each), else in the
// easiest skill every flask and then the urns that the rest needs.
TEST_F(Inventories, HealingToSurvive) {
  const struct {
    Skill skill;
    int flasks, urns, needed;
    int want_flasks, want_urns, want_health;
  } cases[] = {
      {Skill::Easiest, 3, 2, 60, 0, 2, 10 + 75},          // Three flasks cover 60.
      {Skill::Easiest, 4, 2, 60, 1, 2, 10 + 75},          // Only as many as needed.
      {Skill::Medium, 4, 2, 60, 4, 1, 10 + 100},          // Flasks are kept for the easiest skill.
      {Skill::Easiest, 2, 2, 160, 2, 0, 10 + 200},        // Urns alone cover it.
      {Skill::Easiest, 3, 1, 160, 0, 0, 10 + 75 + 100},   // Both are needed.
      {Skill::Easiest, 2, 3, 330, 0, 0, 10 + 50 + 300},   // Every flask, then three urns.
      {Skill::Easiest, 8, 2, 250, 0, 1, 10 + 200 + 100},  // Eight flasks leave 50: one urn.
      {Skill::Medium, 3, 1, 160, 3, 1, 10},               // Not enough: nothing is used.
      {Skill::Easiest, 1, 1, 200, 1, 1, 10},
      {Skill::Easiest, 0, 0, 1, 0, 0, 10},
  };
  for (const auto& c : cases) {
    SetUp();
    game.skill = c.skill;
    Player& player = Hero();
    Give(player, Torch);
    if (c.flasks) Give(player, HealerFlask, c.flasks);
    Give(player, TimeBomb);
    if (c.urns) Give(player, MenderUrn, c.urns);
    player.health = 10;

    P_UseHealingToSurvive(player, c.needed);

    Inventory want{{Torch, 1}};
    if (c.want_flasks) want.push_back({HealerFlask, c.want_flasks});
    want.push_back({TimeBomb, 1});
    if (c.want_urns) want.push_back({MenderUrn, c.want_urns});
    EXPECT_EQ(Held(player), want) << c.flasks << " " << c.urns << " " << c.needed;
    EXPECT_EQ(player.artifact_count, 2 + c.want_flasks + c.want_urns);
    EXPECT_EQ(player.health, c.want_health) << c.flasks << " " << c.urns << " " << c.needed;
    EXPECT_EQ(player.body->health, player.health);
    TearDown();
  }
}

}  // namespace
}  // namespace tw::morvant::test
