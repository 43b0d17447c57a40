#include <gtest/gtest.h>

#include "map_world.h"
#include "sarnu/level/specials/p_special_names.h"
#include "sarnu/play/p_move.h"

namespace tw::sarnu::test {
namespace {

constexpr ActorFlags kMonster{Flag::Solid, Flag::Shootable, Flag::CountsAsKill};

// A hall from x = 0 to 256 and, east of it, a ledge whose floor and ceiling the test sets.
MapBuilder Ledge(int floor, int ceiling = 128) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  map.AddSector(Box(256, 0, 512, 256), {.floor = floor, .ceiling = ceiling});
  return map;
}

// A line that sets the light of the sectors tagged `tag` to `light` when set off as given.
sample::LineSpec LightSwitch(int tag, int light, Activation activation = Activation::PlayerCross) {
  return {.special = int(Special::LightSet),
          .flags = int(activation) << kActivationShift,
          .args = {uint8_t(tag), uint8_t(light)}};
}

// Small rooms far to the north with the tags 1 to `count`, whose lights the switches set.
void AddLitRooms(MapBuilder& map, int count) {
  for (int tag = 1; tag <= count; ++tag) {
    map.AddSector(Box(32 * tag, 1024, 32 * tag + 16, 1040), {.light = 0, .tag = tag});
  }
}

int LightOf(int tag) {
  for (const Sector& sector : level.sectors) {
    if (sector.tag == tag) return sector.light;
  }
  return -1;
}

TEST(Movement, StepsUpAtMostTwentyFourUnits) {
  for (const Fixed rise : {24_units, 24_units + 1}) {
    StartMap(Ledge(0));
    level.sectors[1].floor_height = rise;
    MapObject& monster = Spawn(Thing::Centaur, 230, 128);
    EXPECT_EQ(P_AttemptMove(monster, 250_units, 128_units), rise == 24_units) << rise;
  }
}

TEST(Movement, OnlyAPlayerStepsOntoALowEnoughMonster) {
  const struct {
    bool player_moves;
    int blocker_height;
    int ceiling;
    bool moves;
  } cases[] = {
      {true, 24, 128, true},
      {true, 25, 128, false},
      {true, 24, 79, false},  // No head room above the monster.
      {false, 24, 128, false},
  };
  for (const auto& c : cases) {
    StartMap(Ledge(0, c.ceiling));
    level.sectors[0].ceiling_height = Units(c.ceiling);
    // The mover stands at x = 100, the other at 140, and the mover goes to 120.
    MapObject& player = SpawnPlayer(c.player_moves ? 100 : 140, 128);
    MapObject& monster = Spawn(Thing::Centaur, c.player_moves ? 140 : 100, 128);
    monster.flags = kMonster;
    (c.player_moves ? monster : player).height = Units(c.blocker_height);
    MapObject& mover = c.player_moves ? player : monster;
    EXPECT_EQ(P_AttemptMove(mover, 120_units, 128_units), c.moves)
        << c.player_moves << " " << c.blocker_height << " " << c.ceiling;
  }
}

TEST(Movement, AFlierIsPushedAwayFromCeilingsAndHighEdges) {
  const struct {
    int floor, ceiling;
    Fixed vz;
  } cases[] = {
      {0, 60, -8_units},   // Its top would be above the ceiling.
      {32, 128, 8_units},  // Below a floor edge higher than a step above the drop.
      {16, 128, 0},
  };
  for (const auto& c : cases) {
    StartMap(Ledge(c.floor, c.ceiling));
    MapObject& player = SpawnPlayer(230, 128);
    player.flags2.Set(Flag2::Flies);
    player.z = 10_units;
    EXPECT_EQ(P_AttemptMove(player, 250_units, 128_units), c.vz == 0) << c.floor;
    EXPECT_EQ(player.vz, c.vz) << c.floor;
  }
}

TEST(Movement, OnlyThingsThatMayDropOffLeaveAHighLedge) {
  const struct {
    ActorFlags flags;
    ActorFlags2 flags2;
    bool moves;
  } cases[] = {
      {kMonster, {}, false},
      {kMonster | Flag::StepsOffLedges, {}, true},
      {kMonster | Flag::Floats, {}, true},
      {kMonster, {Flag2::Blasted}, true},
  };
  for (const auto& c : cases) {
    StartMap(Ledge(32));
    MapObject& monster = Spawn(Thing::Centaur, 290, 128);
    monster.flags = c.flags;
    monster.flags2 = c.flags2;
    EXPECT_EQ(P_AttemptMove(monster, 270_units, 128_units), c.moves);
  }
}

TEST(Movement, KeepingToAFlatStopsAtAnotherFlat) {
  StartMap(Ledge(0));
  level.sectors[1].floor_flat = 7;
  MapObject& monster = Spawn(Thing::Centaur, 200, 128);
  monster.flags2.Set(Flag2::KeepsToFlat);
  EXPECT_TRUE(P_AttemptMove(monster, 210_units, 128_units));
  EXPECT_FALSE(P_AttemptMove(monster, 250_units, 128_units));
  monster.flags2.Clear(Flag2::KeepsToFlat);
  EXPECT_TRUE(P_AttemptMove(monster, 250_units, 128_units));
  EXPECT_EQ(monster.floor_flat, 7);
}

TEST(Movement, AWaderSinksIntoALiquidFloor) {
  for (const Terrain under : {Terrain::Ice, Terrain::Water}) {
    StartMap(Ledge(0));
    terrain = under;
    MapObject& player = SpawnPlayer(100, 128);
    player.flags2.Set(Flag2::FeetClip);
    ASSERT_TRUE(P_AttemptMove(player, 110_units, 128_units));
    EXPECT_EQ(player.floor_clip, under == Terrain::Water ? 10_units : 0);
  }
}

TEST(Movement, CrossedLinesGoOffFromTheLastTouched) {
  // Two lines set one light; they lie in neighbouring columns of blocks, so they are touched west
  // first, and the west one, going off last, wins.
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  map.AddSector(Box(118, 0, 122, 256));
  map.SetLine({118, 0}, {118, 256}, LightSwitch(1, 100));
  map.SetLine({122, 0}, {122, 256}, LightSwitch(1, 200));
  AddLitRooms(map, 1);
  StartMap(map);
  ASSERT_NE(level.block_map.Column(118_units), level.block_map.Column(122_units));
  MapObject& player = SpawnPlayer(90, 128);
  ASSERT_TRUE(P_AttemptMove(player, 125_units, 128_units));
  EXPECT_EQ(LightOf(1), 100);
}

TEST(Movement, EveryCrossedLineGoesOffHoweverMany) {
  // Eleven strips of one unit, each edge a switch for its own room.
  MapBuilder map;
  map.AddSector(Box(0, 0, 256, 256));
  for (int i = 0; i < 10; ++i) map.AddSector(Box(120 + i, 0, 121 + i, 256));
  for (int i = 0; i <= 10; ++i) map.SetLine({120 + i, 0}, {120 + i, 256}, LightSwitch(i + 1, 50));
  AddLitRooms(map, 11);
  StartMap(map);
  MapObject& player = SpawnPlayer(100, 128);
  ASSERT_TRUE(P_AttemptMove(player, 131_units, 128_units));
  for (int tag = 1; tag <= 11; ++tag) EXPECT_EQ(LightOf(tag), 50) << tag;
}

TEST(Movement, ABlockedThingPushesOrStrikesTheLinesItTouched) {
  // A wall that the mover runs into, and a step too high whose line it touches. Monsters are
  // turned away by the lines themselves.
  const struct {
    const char* name;
    int ledge;
    bool missile;
    ActorFlags2 flags2;
    Activation activation;
    bool goes_off;
  } cases[] = {
      {"missile at a wall", -1, true, {Flag2::ImpactsLines}, Activation::Impact, true},
      {"player at a wall", -1, false, {Flag2::PushesLines}, Activation::Push, true},
      {"player without the flag", -1, false, {}, Activation::Push, false},
      {"player at a step", 64, false, {Flag2::PushesLines}, Activation::Push, true},
  };
  for (const auto& c : cases) {
    MapBuilder map;
    map.AddSector(Box(0, 0, 256, 256));
    if (c.ledge >= 0) map.AddSector(Box(256, 0, 512, 256), {.floor = c.ledge, .ceiling = 256});
    map.SetLine({256, 0}, {256, 256}, LightSwitch(1, 100, c.activation));
    AddLitRooms(map, 1);
    StartMap(map);
    MapObject& mover = c.missile ? Spawn(Thing::Arrow, 230, 128, 32) : SpawnPlayer(230, 128);
    if (c.missile) mover.flags = {Flag::Missile, Flag::NoGravity};
    mover.flags2 = c.flags2;
    EXPECT_FALSE(P_AttemptMove(mover, 245_units, 128_units)) << c.name;
    EXPECT_EQ(LightOf(1), c.goes_off ? 100 : 0) << c.name;
  }
}

TEST(Movement, ABlastedThingIsHurtByTheWallItHits) {
  const std::string hurt = "damage " + std::to_string(thing_info[Thing::Ettin].mass >> 5) + " to " +
                           std::to_string(Number(Thing::Ettin));
  for (const LineFlag flag : {LineFlag::TwoSided, LineFlag::Blocks, LineFlag::BlocksMonsters}) {
    StartMap(Ledge(0));
    for (Line& line : level.lines) {
      if (line.back_sector) line.flags.Set(flag);
    }
    MapObject& monster = Spawn(Thing::Ettin, 40, 128);
    monster.flags = kMonster;
    monster.flags2.Set(Flag2::Blasted);
    // Into the west wall, or the line between the sectors; the line and the failed move each hurt.
    const Fixed x = flag == LineFlag::TwoSided ? 10_units : 245_units;
    EXPECT_FALSE(P_AttemptMove(monster, x, 128_units)) << int(flag);
    EXPECT_EQ(calls, (std::vector<std::string>{hurt, hurt})) << int(flag);
  }
}

}  // namespace
}  // namespace tw::sarnu::test
