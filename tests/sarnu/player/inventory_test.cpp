/*
 * Checks how artifacts enter and leave a player's slots, how the pig curse swaps bodies, and what
 * single artifacts do to the world. The tests build a player with Hero(), stock him with Give(),
 * call the play code and read the state it left. Calls that leave the tested code are logged in
 * calls, and answers sets the replies beforehand. The cursor, game, calls and answers are shared
 * state, so a test that needs a clean world half way runs TearDown() and SetUp() itself.
 * Inventory, Morph and Artifacts are aliases of one fixture and differ just in the suite's name.
 */
#include <algorithm>
#include <vector>

#include "player_world.h"
#include "sarnu/play/p_award.h"
#include "sarnu/play/p_inventory.h"
#include "sarnu/play/p_morph.h"
#include "world/p_angles.h"

namespace tw::sarnu::test {
namespace {

using Inventory = PlayerTest;
using Morph = PlayerTest;
using Artifacts = PlayerTest;

// Reads the kinds in slot order and stops at inventory_slots, so entries behind the last slot in
// use don't count. Comparing the whole list checks order and length at once.
std::vector<Artifact> Types(const Player& player) {
  std::vector<Artifact> types;
  for (int slot = 0; slot < player.inventory_slots; ++slot) {
    types.push_back(player.inventory[slot].type);
  }
  return types;
}

// Returns the first match in thinker order, or null if there is none. The tests dereference the
// result at once, so it serves where exactly one thing of the type is expected.
MapObject* Find(Thing type) {
  for (MapObject& thing : Thinkers<MapObject>()) {
    if (thing.type == type) return &thing;
  }
  return nullptr;
}

// A new kind goes behind the other artifacts but ahead of puzzle items, here RedTome. The cursor
// must stay on the item it stood on: an insertion at a later slot leaves it alone, one at its own
// slot pushes it along by one.
TEST_F(Inventory, ArtifactsGoBeforePuzzleItemsAndTheCursorKeepsItsItem) {
  using enum Artifact;
  Player& player = Hero();
  Give(player, Torch);
  EXPECT_EQ(player.ready_artifact, Torch);  // The first item is selected...
  EXPECT_EQ(inventory_cursor.slot, 0);      // ...and the cursor stays on it.
  EXPECT_EQ(inventory_cursor.bar_position, 0);
  Give(player, RedTome);
  Give(player, BombFlask);
  // Assigning the cursor directly doesn't select an item, which is why Torch is still the ready
  // artifact at the end.
  inventory_cursor = {.slot = 1, .bar_position = 1};  // On the bomb.
  Give(player, HealerFlask, 2);
  EXPECT_EQ(Types(player), (std::vector{Torch, BombFlask, HealerFlask, RedTome}));
  EXPECT_EQ(inventory_cursor.slot, 1);  // Inserted after it.
  Give(player, WardIcon);
  EXPECT_EQ(Types(player), (std::vector{Torch, BombFlask, HealerFlask, WardIcon, RedTome}));
  // Position 6 is the right end of the bar. The urn goes in at slot 4, so the tome and the
  // cursor's slot move to 5, while the position has no room to grow.
  inventory_cursor = {.slot = 4, .bar_position = 6};  // On the tome.
  Give(player, MenderUrn);
  EXPECT_EQ(Types(player),
            (std::vector{Torch, BombFlask, HealerFlask, WardIcon, MenderUrn, RedTome}));
  EXPECT_EQ(inventory_cursor.slot, 5);          // Inserted before it: it moves along...
  EXPECT_EQ(inventory_cursor.bar_position, 6);  // ...as far as the bar goes.
  // This counts pieces, not slots: 1 torch, 1 bomb, 2 healer flasks, 1 icon, 1 urn and 1 tome.
  EXPECT_EQ(player.artifact_count, 7);
  EXPECT_EQ(player.ready_artifact, Torch);
}

TEST_F(Inventory, NoMoreThanTwentyFiveOfAKind) {
  Player& player = Hero();
  Give(player, Artifact::Torch, 25);
  // The refusal is reported as false, and neither the slot's count nor the total may rise with it,
  // or the two would drift apart.
  EXPECT_FALSE(P_GrantArtifact(player, Artifact::Torch));
  EXPECT_EQ(player.inventory[0].count, 25);
  EXPECT_EQ(player.artifact_count, 25);
}

TEST_F(Inventory, RemovingTheLastOfAKindClosesTheGap) {
  using enum Artifact;
  Player& player = Hero();
  Give(player, Torch);
  Give(player, BombFlask, 2);
  Give(player, WardIcon);
  // The cursor is on the icon, behind the slot that is about to be emptied.
  inventory_cursor = {.slot = 2, .bar_position = 2};
  P_RemoveFromInventorySlot(player, 1);  // One of two bombs.
  EXPECT_EQ(Types(player), (std::vector{Torch, BombFlask, WardIcon}));
  EXPECT_EQ(inventory_cursor.slot, 2);
  // The second bomb empties slot 1, so the icon slides from slot 2 to 1 and the cursor goes with
  // it. Removal also sets the ready artifact from the cursor: it was Torch until now and becomes
  // WardIcon. Of the 4 pieces given, 2 are left.
  P_RemoveFromInventorySlot(player, 1);
  EXPECT_EQ(Types(player), (std::vector{Torch, WardIcon}));
  EXPECT_EQ(inventory_cursor.slot, 1);
  EXPECT_EQ(inventory_cursor.bar_position, 1);
  EXPECT_EQ(player.ready_artifact, WardIcon);
  EXPECT_EQ(player.artifact_count, 2);
  P_RemoveFromInventorySlot(player, 1);
  // With the last slot gone there is nothing under the cursor, so it rests at 0 and the ready
  // artifact must be None rather than the kind just removed.
  P_RemoveFromInventorySlot(player, 0);
  EXPECT_EQ(inventory_cursor.slot, 0);
  EXPECT_EQ(player.ready_artifact, None);
}

TEST_F(Inventory, TheCursorWrapsToTheLastItem) {
  Player& player = Hero();
  // Nine kinds fill slots 0 to 8, two more than the bar's positions 0 to 6 can show.
  for (int type = 1; type <= 9; ++type) Give(player, Artifact{type});
  inventory_cursor = {};
  // One step back from slot 0 wraps to slot 8. The next steps go to 7 and 6 with the bar position
  // held at 6, and from slot 5 on the position follows the slot, as it can't be greater than the
  // slot.
  P_MoveInventoryCursor(player);
  EXPECT_EQ(inventory_cursor.slot, 8);
  EXPECT_EQ(inventory_cursor.bar_position, 6);
  EXPECT_EQ(player.ready_artifact, Artifact{9});
  P_MoveInventoryCursor(player);
  P_MoveInventoryCursor(player);
  EXPECT_EQ(inventory_cursor.bar_position, 6);  // Slots 7 and 6 still show at the end of the bar.
  P_MoveInventoryCursor(player);
  EXPECT_EQ(inventory_cursor.slot, 5);
  EXPECT_EQ(inventory_cursor.bar_position, 5);

  Player& other = Hero(1, PlayerClass::Mage, 100, 100);
  Give(other, Artifact::Torch);
  // There is one cursor for the whole program, so a move made for another player must leave it
  // where it is.
  P_MoveInventoryCursor(other);  // Not the console player's.
  EXPECT_EQ(inventory_cursor.slot, 5);
}

TEST_F(Inventory, AnItemOfNoUseIsKeptAndTheCursorMovesBack) {
  Player& player = Hero();
  Give(player, Artifact::Torch);
  Give(player, Artifact::HealerFlask);
  inventory_cursor = {.slot = 1, .bar_position = 1};
  // A flask that heals nothing is not spent, yet the cursor still steps back by one and the ready
  // artifact follows it. The flash stays 0, since it marks a successful use.
  P_UseArtifactFromInventory(player, Artifact::HealerFlask);  // At full health.
  EXPECT_EQ(Types(player), (std::vector{Artifact::Torch, Artifact::HealerFlask}));
  EXPECT_EQ(inventory_cursor.slot, 0);
  EXPECT_EQ(player.ready_artifact, Artifact::Torch);
  EXPECT_EQ(artifact_flash, 0);

  player.health = 50;
  // From 50 the flask adds 25. This time the slot is emptied, the sound is played without an
  // origin, and the flash starts at 4.
  P_UseArtifactFromInventory(player, Artifact::HealerFlask);
  EXPECT_EQ(player.health, 75);
  EXPECT_EQ(Types(player), (std::vector{Artifact::Torch}));
  EXPECT_EQ(calls.sounds.back(), (PlayedSound{nullptr, Sound::UseArtifact}));
  EXPECT_EQ(artifact_flash, 4);
}

TEST_F(Inventory, PowersAreRenewedOnlyAsTheyFade) {
  Player& player = Hero();
  Give(player, Artifact::WingsOfGales, 2);
  P_UseArtifactFromInventory(player, Artifact::WingsOfGales);
  EXPECT_EQ(player.powers[Power::Flight], 2100);
  // 141 and 140 are the two sides of the limit: at 141 tics left the wings are refused and kept,
  // at 140 they are spent and the power is set back to 2100, not added to what was left.
  player.powers[Power::Flight] = 141;
  P_UseArtifactFromInventory(player, Artifact::WingsOfGales);
  EXPECT_EQ(player.inventory[0].count, 1);  // Kept.
  player.powers[Power::Flight] = 140;
  P_UseArtifactFromInventory(player, Artifact::WingsOfGales);
  EXPECT_EQ(player.powers[Power::Flight], 2100);
  EXPECT_EQ(player.inventory_slots, 0);
}

TEST_F(Inventory, PuzzleItemsNeedTheirPlace) {
  Player& player = Hero();
  Give(player, Artifact::FlameMask);
  // The attempt is passed on to the puzzle check, which says no by default. The item must survive
  // the failure, or a player who tried it in the wrong place could not finish the puzzle.
  P_UseArtifactFromInventory(player, Artifact::FlameMask);
  EXPECT_TRUE(calls.Has("puzzle 9"));
  EXPECT_EQ(player.message, "YOU CANNOT USE THIS HERE");
  EXPECT_TRUE(player.yellow_message);
  EXPECT_EQ(player.inventory_slots, 1);
  answers.puzzle_fits = true;
  P_UseArtifactFromInventory(player, Artifact::FlameMask);
  EXPECT_EQ(player.inventory_slots, 0);
  EXPECT_EQ(calls.sounds.back(), (PlayedSound{nullptr, Sound::PuzzleSuccess}));
}

TEST_F(Morph, APlayerBecomesAPigAndBack) {
  Player& player = Hero(0, PlayerClass::Cleric);
  MapObject& old_body = *player.body;
  old_body.angle = kAngle90;
  old_body.flags2.Set(Flag2::Flies);
  // Third has the number 2. The pig's body keeps it in scratch1, and turning back hands it on as
  // "restore weapon 2".
  player.ready_weapon = Weapon::Third;
  player.armor_points[Armor::Shield] = 25_units;
  ASSERT_TRUE(P_TurnPlayerIntoPig(player));
  MapObject& pig = *player.body;
  // The old body is retired rather than freed at once, so the reference to it can still be read
  // here. Position, angle and flight carry over to the pig, while health becomes 30 in both the
  // player and the body.
  EXPECT_EQ(old_body.state, State::Retired);
  EXPECT_TRUE(calls.Has("fog at 256,256,32"));
  EXPECT_EQ(pig.type, Thing::PigPlayer);
  EXPECT_EQ(pig.player, &player);
  EXPECT_EQ(pig.health, 30);
  EXPECT_EQ(player.health, 30);
  EXPECT_EQ(pig.scratch1, 2);
  EXPECT_EQ(pig.angle, kAngle90);
  EXPECT_TRUE(pig.flags2.Has(Flag2::Flies));
  EXPECT_EQ(player.armor_points[Armor::Shield], 0);
  EXPECT_EQ(player.player_class, PlayerClass::Pig);
  EXPECT_EQ(player.morph_tics, 1400);
  EXPECT_TRUE(calls.Has("ready snout"));
  EXPECT_FALSE(P_TurnPlayerIntoPig(player));  // Once is enough.

  calls = {};
  // With no room for the cleric, the new body is deleted and the player stays a pig. The saved
  // weapon number must survive this failed attempt, and 70 tics remain before the curse runs out
  // again.
  answers.fits = false;
  EXPECT_FALSE(P_UndoPlayerMorph(player));
  EXPECT_TRUE(calls.Has("delete 279"));
  // This reads through player.body, not through pig, because a change of shape can put another
  // body in its place.
  EXPECT_EQ(player.body->type, Thing::PigPlayer);
  EXPECT_EQ(player.body->scratch1, 2);
  EXPECT_EQ(player.morph_tics, 70);

  answers.fits = true;
  // The fog lies 20 units ahead of a body at 256,256 that faces north: x comes out a hair under
  // 256 and is logged as 255, y a hair under 276 and is logged as 275.
  ASSERT_TRUE(P_UndoPlayerMorph(player));
  MapObject& cleric = *player.body;
  EXPECT_EQ(cleric.type, Thing::ClericPlayer);
  EXPECT_EQ(player.player_class, PlayerClass::Cleric);
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(cleric.health, 100);
  EXPECT_EQ(cleric.reaction_time, 18);
  EXPECT_TRUE(cleric.flags.Has(Flag::NoGravity));  // It was flying.
  EXPECT_EQ(player.morph_tics, 0);
  // 20 times the raw table values to the north, which fall just short of a whole unit.
  EXPECT_TRUE(calls.Has("fog at 255,275,32"));
  EXPECT_TRUE(calls.Has("restore weapon 2"));
}

TEST_F(Morph, TurningBackIntoAnUnknownClassIsFatal) {
  Player& player = Hero();
  P_TurnPlayerIntoPig(player);
  // The class to return to is taken from slot_classes, not from the player. Pig is class 3, hence
  // the number in the message. The death test runs the call in a child process, so this process
  // lives on.
  slot_classes[0] = PlayerClass::Pig;
  EXPECT_DEATH(P_UndoPlayerMorph(player), "P_UndoPlayerMorph:  Unknown player class 3");
}

TEST_F(Morph, AnInvulnerablePlayerStaysHimself) {
  Player& player = Hero();
  P_GrantPower(player, Power::Invulnerability);
  EXPECT_FALSE(P_TurnPlayerIntoPig(player));
  EXPECT_EQ(player.player_class, PlayerClass::Fighter);
}

TEST_F(Morph, TheTicEndsTheCurse) {
  Player& player = Hero(1, PlayerClass::Mage);
  game.console_player = 1;
  P_TurnPlayerIntoPig(player);
  // With one tic left, the tic itself counts down to 0 and undoes the curse, without a direct
  // call. The new body must get its colour flag again, as it doesn't inherit it from the pig.
  player.morph_tics = 1;
  Tic(player, {});
  EXPECT_EQ(player.player_class, PlayerClass::Mage);
  EXPECT_TRUE(player.body->flags.Has(Flag::Translation));  // Player 1's colour.
}

TEST_F(Morph, AMorphedMonsterKeepsWhatScriptsKnowItBy) {
  MapObject& ettin = Spawn(Thing::Ettin, 300, 300);
  ettin.tid = 12;
  ettin.special = 80;
  ettin.args = {1, 2, 3, 4, 5};
  ettin.flags.Set(Flag::PartlyInvisible);
  ASSERT_TRUE(P_TurnMonsterIntoPig(ettin));
  MapObject& pig = *Find(Thing::Pig);
  // The tid is taken off the list for the old body and entered again for the pig, so that scripts
  // find the pig and not the retired ettin.
  EXPECT_TRUE(calls.Has("unlist 12"));
  EXPECT_TRUE(calls.Has("list 12"));
  EXPECT_EQ(pig.tid, 12);
  EXPECT_EQ(pig.special, 80);
  EXPECT_EQ(pig.args, ettin.args);
  // scratch2 remembers what to turn back into. scratch1 is the time left: 1400 plus a random part
  // from 0 to 255.
  EXPECT_EQ(pig.scratch2, Number(Thing::Ettin));
  EXPECT_GE(pig.scratch1, 1400);
  EXPECT_LT(pig.scratch1, 1400 + 256);
  EXPECT_TRUE(pig.flags.Has(Flag::PartlyInvisible));

  // Refused are a thing that is a pig already, two bosses and a pot, which is no monster.
  for (const Thing type : {Thing::Pig, Thing::MageBoss, Thing::Sorcerer, Thing::Pot1}) {
    EXPECT_FALSE(P_TurnMonsterIntoPig(Spawn(type, 100, 100))) << Number(type);
  }
}

TEST_F(Artifacts, TheSwineCharmSpreadsFiveMissiles) {
  for (const bool burst : {false, true}) {
    // The framework has run SetUp() before the body and runs TearDown() after it, so the fixture
    // has to bear both twice in a row.
    SetUp();
    // Missiles that burst at launch must neither cut the fan short nor save the player the charm.
    answers.missiles_burst = burst;
    Player& player = Hero();
    player.body->angle = kAngle90;
    Give(player, Artifact::SwineCharm);
    P_UseArtifactFromInventory(player, Artifact::SwineCharm);
    std::vector<std::string> missiles;
    for (const std::string& entry : calls.log) {
      if (entry.starts_with("missile")) missiles.push_back(entry);
    }
    // The order matters as well as the angles: straight ahead first, then about 7.5 degrees to
    // either side, then 15, with the smaller angle of each pair first.
    EXPECT_EQ(missiles,
              (std::vector<std::string>{"missile 53 at 90", "missile 53 at 82", "missile 53 at 97",
                                        "missile 53 at 75", "missile 53 at 105"}));
    EXPECT_EQ(player.inventory_slots, 0);
    TearDown();
  }
}

TEST_F(Artifacts, TheServantSummonerKnowsItsThrower) {
  Player& player = Hero();
  Give(player, Artifact::DarkServant, 2);
  P_UseArtifactFromInventory(player, Artifact::DarkServant);
  MapObject& summoner = *Find(Thing::Summoner);
  // Both links lead to the thrower. They are checked before the second use, while there is one
  // summoner to find.
  EXPECT_EQ(summoner.target.get(), player.body.get());
  EXPECT_EQ(summoner.link1.get(), player.body.get());
  EXPECT_EQ(summoner.vz, 5_units);
  answers.missiles_burst = true;  // Nothing to set up, but the item is spent.
  P_UseArtifactFromInventory(player, Artifact::DarkServant);
  EXPECT_EQ(player.inventory_slots, 0);
}

TEST_F(Artifacts, BombsByClass) {
  // The fine tables are indexed by the upper bits of an angle, so the lower ones are shifted out.
  const uint32_t north = kAngle90 >> kAngleToFineShift;
  {
    Player& player = Hero(0, PlayerClass::Cleric);
    player.body->angle = kAngle90;
    P_ActivateInventoryItem(player, Artifact::BombFlask);
    const MapObject& bomb = *Find(Thing::PoisonBag);
    // The expected offsets use 16 across and 24 along y. They are built from the same table as the
    // code's, since the cosine at north is close to 0 but not exactly 0.
    EXPECT_EQ(bomb.x, 256_units + 16 * FineCosine(north));
    EXPECT_EQ(bomb.y, 256_units + 24 * FineSine(north));
    EXPECT_EQ(bomb.z, 8_units);
    EXPECT_EQ(bomb.target.get(), player.body.get());
  }
  TearDown();
  SetUp();
  Player& player = Hero(0, PlayerClass::Fighter);
  player.look_dir = 16;
  P_ActivateInventoryItem(player, Artifact::BombFlask);
  const MapObject& bomb = *Find(Thing::ThrownBomb);
  EXPECT_EQ(bomb.z, 35_units + 1_units);  // 16 << 12 is one unit.
  EXPECT_EQ(bomb.vz, 5_units);
  EXPECT_TRUE(calls.Has("start 80"));
  // Angles are unsigned and wrap, so a small turn to the right shows up as a huge number. The test
  // accepts up to 3 steps left and 4 right; a step of 1 << 24 is 1/256 of a circle, about 1.4
  // degrees.
  const Angle off = bomb.angle - player.body->angle;
  EXPECT_TRUE(off <= 3u << 24 || off >= Angle{0} - (4u << 24)) << off;
}

TEST_F(Artifacts, TheManaBowlAndTheBracers) {
  Player& player = Hero(0, PlayerClass::Mage);
  player.mana[Mana::Blue] = kMaxMana;
  // The bowl works if at least one kind of mana can rise, and is refused once both are full.
  EXPECT_TRUE(P_ActivateInventoryItem(player, Artifact::ManaBowl));  // Green was empty.
  EXPECT_EQ(player.mana[Mana::Green], kMaxMana);
  EXPECT_FALSE(P_ActivateInventoryItem(player, Artifact::ManaBowl));

  EXPECT_TRUE(P_ActivateInventoryItem(player, Artifact::ScaleBracers));
  for (const Armor slot : kArmorSlots) EXPECT_EQ(player.armor_points[slot], 5_units);
  // 5 automatic and 20 in the slots: three more steps fit under the mage's 80, each before the
  // limit is reached.
  player.armor_points[Armor::Mesh] = 55_units;
  // Mesh at 55 makes the sum 5 + 55 + 3 * 5 = 75. One step of 5 takes Mesh to 60 and the sum to
  // 80, which leaves nothing for Shield.
  EXPECT_TRUE(P_ActivateInventoryItem(player, Artifact::ScaleBracers));
  EXPECT_EQ(player.armor_points[Armor::Mesh], 60_units);
  EXPECT_EQ(player.armor_points[Armor::Shield], 5_units);  // 80 was reached.
}

TEST_F(Artifacts, TheBlinkDeviceGoesToAStartAndBreaksTheCurse) {
  Player& player = Hero();
  P_TurnPlayerIntoPig(player);
  // The log shows 281 for the pig's body and 275 for the fighter's below, so the jump comes first
  // and the change back after it.
  P_ActivateInventoryItem(player, Artifact::BlinkDevice);
  EXPECT_TRUE(calls.Has("teleport 281 to 100,100 facing 90"));
  EXPECT_EQ(player.player_class, PlayerClass::Fighter);

  calls = {};
  // In deathmatch the start is drawn at random, so either of the two is right.
  game.deathmatch = 1;
  P_ActivateInventoryItem(player, Artifact::BlinkDevice);
  EXPECT_TRUE(calls.Has("teleport 275 to 400,100 facing 180") ||
              calls.Has("teleport 275 to 400,400 facing 270"));
}

TEST_F(Artifacts, TheBlastDiscThrowsWhatIsNear) {
  Player& player = Hero(0, PlayerClass::Fighter, 100, 100);
  MapObject& ettin = Spawn(Thing::Ettin, 300, 100);    // 200 east.
  MapObject& far = Spawn(Thing::Ettin, 400, 100);      // Too far.
  MapObject& boss = Spawn(Thing::Sorcerer, 100, 300);  // Never.
  MapObject& pot = Spawn(Thing::Pot1, 150, 100);       // Neither monster nor missile.
  MapObject& missile = Spawn(Thing::EmberBall, 100, 50);
  MapObject& shooter = Spawn(Thing::Centaur, 100, 0);
  // The target of a missile is the one who shot it, which is why the blast can claim it for the
  // player.
  missile.target = &shooter;
  P_ActivateInventoryItem(player, Artifact::BlastDisc);
  EXPECT_TRUE(calls.Played(Sound::BlastRadius));
  EXPECT_TRUE(calls.Has("alert"));
  // The ettin lies due east, so the push of 20 units goes into vx. The lift is 1000 divided by the
  // mass in whole numbers, so heavier things rise less.
  EXPECT_EQ(ettin.vx, Polar(0, 20_units).x);
  EXPECT_EQ(ettin.vz, Units(1000 / ettin.info().mass));
  EXPECT_TRUE(ettin.flags2.Has(Flag2::Blasted));
  EXPECT_EQ(far.vx, 0);
  EXPECT_EQ(boss.vx, 0);
  EXPECT_EQ(pot.vx, 0);
  // A returned shot is the blaster's.
  EXPECT_EQ(missile.target.get(), player.body.get());
  // The former shooter moves to link1, so that the missile has somebody to seek.
  EXPECT_EQ(missile.link1.get(), &shooter);
  EXPECT_EQ(missile.vz, 8_units);
  EXPECT_FALSE(player.body->flags2.Has(Flag2::Blasted));
}

// Both receivers are mages in every row, so a difference in the effect can come from the user's
// class alone.
TEST_F(Artifacts, TheCircleChantHelpsEveryoneNearByTheUsersClass) {
  const struct {
    PlayerClass user;
    bool helped;
    void (*check)(const Player& other);
  } cases[] = {
      {PlayerClass::Fighter, true,
       [](const Player& other) { EXPECT_EQ(other.armor_points[Armor::Mesh], 5_units); }},
      {PlayerClass::Cleric, true,
       [](const Player& other) {
         // From 10 the cleric's chant adds 50 to 89. The mage's starts from no mana and gives 50
         // to 99.
         EXPECT_GE(other.health, 60);
         EXPECT_LE(other.health, 99);
       }},
      {PlayerClass::Mage, true,
       [](const Player& other) {
         EXPECT_GE(other.mana[Mana::Blue], 50);
         EXPECT_LE(other.mana[Mana::Blue], 99);
       }},
      {PlayerClass::Pig, false, [](const Player&) {}},
  };
  for (const auto& c : cases) {
    SetUp();
    Player& user = Hero(0, c.user, 100, 100);
    Player& other = Hero(1, PlayerClass::Mage, 200, 100);
    Player& distant = Hero(2, PlayerClass::Mage, 400, 100);
    // Health is held by the player and by his body, and the two have to agree.
    other.health = other.body->health = 10;
    distant.health = distant.body->health = 10;
    EXPECT_EQ(P_UseCircleChant(user), c.helped) << Number(c.user);
    c.check(other);
    // The distant player stands 300 units away and gets nothing, while the other at 100 is in
    // reach.
    EXPECT_EQ(distant.health, 10);
    EXPECT_EQ(distant.mana[Mana::Blue], 0);
    EXPECT_EQ(calls.Played(Sound::CircleChant), c.helped);
    TearDown();
  }
}

}  // namespace
}  // namespace tw::sarnu::test
