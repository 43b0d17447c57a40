/*
 * Tries the movement code on small built maps: start a level, set things down by hand, ask for one
 * test or move, then compare the answer with what it left behind. Two shared records carry the
 * results: probe, which a position test fills and the next one overwrites, and calls, which takes
 * the place of damage, pickups, sounds and deletions. Start has to come first, because it loads
 * the level that things are linked into and empties calls. Recorded damage takes no health, so a
 * thing that was hit still stands in the way afterwards.
 */
#include <gtest/gtest.h>

#include "objects.h"
#include "quarle/play/p_move.h"
#include "world/p_probe.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

// Rooms 0 and 1 from x = 0 to 256 and 272 to 528, joined at y = 96 to 160 by sector 2.
MapBuilder Passage(const sample::SectorSpec& passage, const sample::LineSpec& entry = {}) {
  MapBuilder map = tw::test::TwoRooms(passage);
  // This line is room 0's edge of the passage. Without flags it stays as TwoRooms made it, so the
  // step cases meet an ordinary opening.
  if (entry.flags != 0) map.SetLine({256, 96}, {256, 160}, entry);
  return map;
}

TEST(QuarleMovement, StepsLedgesAndLineFlags) {
  constexpr int kRailing = 0x1 | 0x200;
  constexpr int kMonsterBlock = 0x2;
  constexpr int kFloaterBlock = 0x400;
  const struct {
    const char* what;
    int passage_floor;
    int line_flags;
    ActorFlags flags;
    bool player;
    int z;
    bool moves;
  } cases[] = {
      {"a 16 step is climbed", 16, 0, {Flag::Solid}, false, 0, true},
      {"a 20 step stops a human", 20, 0, {Flag::Solid}, false, 0, false},
      {"a machine climbs 20", 20, 0, {Flag::Solid, Flag::Mechanical}, false, 0, true},
      {"a machine stops at 28", 28, 0, {Flag::Solid, Flag::Mechanical}, false, 0, false},
      {"a missile climbs 4", 4, 0, {Flag::Missile}, false, 0, true},
      {"a missile stops at 8", 8, 0, {Flag::Missile}, false, 0, false},
      {"a drop of 32 is taken", -32, 0, {Flag::Solid}, false, 0, true},
      {"a drop of 40 is refused", -40, 0, {Flag::Solid}, false, 0, false},
      {"a floater takes any drop", -40, 0, {Flag::Floats}, false, 0, true},
      {"a railing stops a walker", 0, kRailing, {Flag::Solid}, true, 0, false},
      {"a railing lets a jumper over", 0, kRailing, {Flag::Solid}, true, 32, true},
      {"a railing stops a low jump", 0, kRailing, {Flag::Solid}, true, 31, false},
      {"monster lines stop monsters", 0, kMonsterBlock, {Flag::Solid}, false, 0, false},
      {"monster lines let players by", 0, kMonsterBlock, {Flag::Solid}, true, 0, true},
      {"monster lines let floaters by", 0, kMonsterBlock, {Flag::Floats}, false, 0, true},
      {"unless they block floaters too",
       0,
       kMonsterBlock | kFloaterBlock,
       {Flag::Floats},
       false,
       0,
       false},
      {"floater lines stop player floaters", 0, kFloaterBlock, {Flag::Floats}, true, 0, false},
      {"and not walkers", 0, kFloaterBlock, {Flag::Solid}, false, 0, true},
  };
  // The mover is 16 in radius, so its box covers 248 to 280 at the goal and rests on both rooms
  // and the passage between. That is why a passage at -40 counts as a drop of 40: the rooms'
  // floors at 0 still carry the mover while the passage lies under its middle.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Passage({.floor = c.passage_floor, .ceiling = 128}, {.flags = c.line_flags}));
    MapObject& mover = c.player ? *Hero(236, 128, c.z).body : Spawn(Thing::Acolyte, 236, 128, c.z);
    // The flags are replaced after the thing is linked, because Hero takes none. The height must
    // leave enough room under the ceiling of 128: even 56 above a floor of 28 ends at 84, so a
    // refusal comes from the step, the drop or the line.
    mover.flags = c.flags;
    mover.height = c.flags.Has(Flag::Missile) ? 8_units : 56_units;
    EXPECT_EQ(P_AttemptMove(mover, 264_units, 128_units), c.moves);
    EXPECT_EQ(mover.x, c.moves ? 264_units : 236_units);
  }
}

TEST(QuarleMovement, WhatAFailedTestLeavesBehind) {
  Start(tw::test::TwoRooms());
  MapObject& walker = Spawn(Thing::Acolyte, 100, 100);
  // At 8 the box reaches to -8, across the wall at 0.
  EXPECT_FALSE(P_TestPosition(walker, 8_units, 100_units));
  ASSERT_TRUE(probe.blocking_line);
  EXPECT_EQ(probe.blocking_line->v1->x, 0) << "the west wall";
  Spawn(Thing::Acolyte, 160, 100);
  // The two stand 20 apart where their radii need 32. The failed test must also clear the west
  // wall left by the one before, or a caller would take the old line for the obstacle.
  EXPECT_FALSE(P_TestPosition(walker, 140_units, 100_units));
  EXPECT_FALSE(probe.blocking_line) << "things are tested first";

  // A missile that the lines let through but a step stops: the walk looked at every line of the
  // blocks under it, and the last of the last block stays behind.
  Start(Passage({.floor = 8}));
  MapObject& missile = Spawn(Thing::Rocket, 236, 128, 0, {Flag::Missile});
  EXPECT_FALSE(P_AttemptMove(missile, 264_units, 128_units));
  const BlockBox blocks = P_BlocksUnder(probe.box);
  // The walk visits the block at the right and top last. Its list of line numbers ends with -1,
  // and looking one ahead stops on the last real number, so the list must hold at least one.
  const int16_t* number = level.block_map.At(blocks.right, blocks.top)->lines;
  while (number[1] != -1) ++number;
  EXPECT_EQ(probe.blocking_line, &level.lines[*number]);
}

// Nine special lines across the walker's square: the ninth writes over the top of the probe box,
// as it once did in memory.
TEST(QuarleMovement, TouchingANinthSpecialLineOverruns) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  // The lines stand at 100, 103 and so on to 124, and the walker's box at 112 covers 96 to 128, so
  // it touches all nine. From its start at 40 it touches none of them.
  for (int i = 0; i < 9; ++i) {
    const int x = 100 + 3 * i;
    map.SetLine({x, 60}, {x, 200}, {.special = 999});
  }
  Start(map);
  MapObject& walker = Spawn(Thing::Acolyte, 40, 128);
  ASSERT_TRUE(P_TestPosition(walker, 112_units, 128_units));
  ASSERT_EQ(probe.spechit.size(), 9u);
  // The top of the walker's square would be 144 units. The ninth line replaces it with a number
  // made from that line's index, 62 more for each step of the index, so a change to the order of
  // the map's lines changes the value but not the rule.
  EXPECT_EQ(probe.box.top, 0x01C09C98 + 62 * level.IndexOf(*probe.spechit[8]));
}

TEST(QuarleMovement, MissilesAndPickups) {
  Start(tw::test::TwoRooms());
  MapObject& shooter = Spawn(Thing::Acolyte, 40, 40);
  MapObject& kin = Spawn(Thing::Acolyte, 100, 128);
  MapObject& missile = Spawn(Thing::Rocket, 70, 128, 16, {Flag::Missile});
  // The missile's shooter is of the same type as the thing it meets, and that is what spares kin.
  // Clearing the target further down lifts the rule, and also leaves the recorded hit without a
  // source.
  missile.target = &shooter;
  EXPECT_FALSE(P_TestPosition(missile, 90_units, 128_units)) << "its own kind stops it unhurt";
  EXPECT_TRUE(calls.hits.empty());

  MapObject& spectre =
      Spawn(Thing::RainSpectre, 100, 200, 0, {Flag::Solid, Flag::Shootable, Flag::Spectral});
  missile.target = nullptr;
  EXPECT_TRUE(P_TestPosition(missile, 90_units, 200_units)) << "only the spectral hurt spectres";

  // The first play draw is 8: (8 & 3 + 1) times the type's damage.
  P_TestPosition(missile, 90_units, 128_units);
  // Here 8 & 3 is 0, and one more makes the factor 1. The two tests before must not draw a random
  // number, or the damage would be another multiple.
  ASSERT_EQ(calls.hits.size(), 1u);
  EXPECT_EQ(calls.hits[0], (Hit{&kin, &missile, nullptr, 1 * missile.info().damage}));
  (void)spectre;

  MapObject& coin = Spawn(Thing::Coin, 200, 40, 0, {Flag::Pickup});
  MapObject& monster = Spawn(Thing::Acolyte, 180, 40);
  EXPECT_TRUE(P_TestPosition(monster, 195_units, 40_units));
  EXPECT_TRUE(calls.picked_up.empty()) << "only players pick things up";
  // Without flags the monster is no longer solid. It stands 15 from where the hero goes and would
  // otherwise block the test before the coin is taken.
  monster.flags = {};
  Player& hero = Hero(180, 80);
  EXPECT_TRUE(P_TestPosition(*hero.body, 195_units, 40_units));
  EXPECT_EQ(calls.picked_up, std::vector<const MapObject*>{&coin});
}

TEST(QuarleMovement, TeleportingOntoSomething) {
  Start(tw::test::TwoRooms());
  MapObject& monster = Spawn(Thing::Acolyte, 100, 100);
  MapObject& other = Spawn(Thing::Acolyte, 300, 100, 40);
  EXPECT_FALSE(P_TeleportTo(other, 110_units, 100_units)) << "monsters do not telefrag";
  EXPECT_EQ(other.x, 300_units);

  Player& hero = Hero(400, 200, 40);
  EXPECT_TRUE(P_TeleportTo(*hero.body, 110_units, 100_units));
  // The recorder leaves the monster alive, yet the teleport goes through: it does not wait to see
  // whether the hit killed.
  EXPECT_EQ(calls.hits, (std::vector{Hit{&monster, hero.body, hero.body, 10000}}));
  EXPECT_EQ(hero.body->z, 0) << "it lands on the floor";
}

TEST(QuarleMovement, ZTestAgainstThingsAboveAndBelow) {
  Start(tw::test::TwoRooms());
  Spawn(Thing::Acolyte, 100, 100);
  MapObject& faller = Spawn(Thing::Acolyte, 110, 100, 70);
  // The thing below reaches up to 56, so 57 clears it and 50 does not.
  EXPECT_TRUE(P_TestZPosition(faller, 57_units));
  EXPECT_EQ(faller.z, 57_units);
  EXPECT_FALSE(P_TestZPosition(faller, 50_units));
  EXPECT_EQ(faller.z, 57_units) << "a refused height is undone";
}

TEST(QuarleMovement, WhatAMovingCeilingDoesToThings) {
  Start(tw::test::TwoRooms());
  Sector& room = level.sectors[0];
  MapObject& living = Spawn(Thing::Acolyte, 100, 100);
  MapObject& corpse = Spawn(Thing::Acolyte, 200, 200, 0, {Flag::Solid});
  corpse.health = 0;
  MapObject& dropped = Spawn(Thing::Coin, 40, 200, 0, {Flag::Dropped});
  room.ceiling_height = 40_units;
  // Crushing hurts on tics that divide by four: 8 does, 9 below does not. The answer is true both
  // times, because the living thing of 56 still does not fit under 40.
  level.time = 8;
  EXPECT_TRUE(P_SectorHeightChanged(room, 1));
  EXPECT_EQ(calls.hits, (std::vector{Hit{&living, nullptr, nullptr, 10}}));
  EXPECT_EQ(calls.spawned, std::vector{Thing::Blood});
  EXPECT_EQ(calls.sounds, std::vector{Sound::Crush});
  EXPECT_EQ(calls.debris, 1);
  EXPECT_EQ(corpse.height, 0);
  EXPECT_FALSE(corpse.flags.Has(Flag::Solid));
  EXPECT_EQ(calls.deleted, std::vector<const MapObject*>{&dropped});

  // Off the fourth tic, or without damage, it only fails to fit.
  calls = {};
  level.time = 9;
  EXPECT_TRUE(P_SectorHeightChanged(room, 1));
  EXPECT_TRUE(calls.hits.empty());
}

// The dead player is first in the block, so on a floor that a mover drives the walk of that block
// ends before it reaches the living.
TEST(QuarleMovement, ADeadPlayerOnAMovingFloorEndsTheCrushOfItsBlock) {
  for (const bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "moving" : "still");
    Start(tw::test::TwoRooms());
    Sector& room = level.sectors[0];
    MapObject& living = Spawn(Thing::Acolyte, 100, 100);
    MapObject& dead = *Hero(110, 100).body;
    dead.health = 0;
    // Things linked later come first in the block's list, so the order of Spawn and Hero decides
    // this test.
    ASSERT_EQ(level.block_map.At(0, 0)->things, &dead);
    if (moving) room.mover = &living;  // Any thinker stands for the mover.
    room.ceiling_height = 40_units;
    level.time = 8;
    EXPECT_TRUE(P_SectorHeightChanged(room, 1));
    EXPECT_EQ(calls.hits.empty(), moving);
    EXPECT_EQ(calls.debris, moving ? 0 : 1);
  }
}

}  // namespace
}  // namespace tw::quarle
