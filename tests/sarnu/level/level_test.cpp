/*
 * Checks how a map becomes a playable level: the order of the setup steps, the fields that reach
 * lines and things, and the errors that stop a bad map. Each test starts from the same two-room
 * map, damages or adjusts a copy where it needs to, loads it, and then reads the results out of
 * globals such as level, game_timer and host_calls. Those globals outlive a test, so a test sets
 * the ones it depends on before loading.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level_fixture.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

using namespace test;

MapData TwoRoomsWithSpecials() {
  MapBuilder map = tw::test::TwoRooms();
  map.SetLine({0, 96}, {0, 160}, {.special = 80, .args = {5, 0, 1, 2, 3}});
  // Nearly every field has a value of its own, so a loader that swaps two fields or reads at a
  // wrong offset shows up in the comparison.
  map.AddThing({.x = 64,
                .y = 128,
                .angle = 90,
                .type = 1,
                .tid = 7,
                .height = 24,
                .special = 74,
                .args = {2, 1, 0, 0, 9}});
  return map.Build();
}

TEST(LevelLoading, ReadsTheScriptedFormatInOrder) {
  game.deathmatch = 0;
  const MapData data = TwoRoomsWithSpecials();
  LoadLevel(data);
  EXPECT_EQ(host_calls,
            (std::vector<std::string>{"reset players", "loading song", "things 1", "specials",
                                      "view 1", "cache", "lightning", "silence", "song 1"}));
  // The index found in the source map is used on the loaded level, which relies on loading keeping
  // the lines in order.
  const Line& line = level.lines.at(data.FindLine({0, 96}, {0, 160}));
  EXPECT_EQ(line.special, 80);
  EXPECT_EQ(line.args, (SpecialArgs{5, 0, 1, 2, 3}));

  const MapThing& thing = level.things.at(0);
  EXPECT_EQ(std::vector<int>({thing.tid, thing.x, thing.y, thing.height, thing.angle, thing.type,
                              thing.special}),
            std::vector<int>({7, 64, 128, 24, 90, 1, 74}));
  EXPECT_EQ(thing.args, (SpecialArgs{2, 1, 0, 0, 9}));
  EXPECT_TRUE(polyobjs.empty());
}

TEST(LevelLoading, TimesOnlyDeathmatches) {
  struct Case {
    int deathmatch;
    std::vector<std::string> arguments;
    int32_t timer;
  };
  const Case cases[] = {
      {1, {"-timer", "5"}, 10500},
      {0, {"-timer", "5"}, 0},
      {1, {}, 0},
  };
  for (const Case& c : cases) {
    tw::test::SetCommandLine(c.arguments);
    game.deathmatch = c.deathmatch;
    // A leftover value, so that an expected 0 proves that loading resets the timer.
    game_timer = 1234;
    LoadLevel(TwoRoomsWithSpecials());
    EXPECT_EQ(game_timer, c.timer) << c.deathmatch;
    const bool bodies =
        std::find(host_calls.begin(), host_calls.end(), "deathmatch bodies") != host_calls.end();
    EXPECT_EQ(bodies, c.deathmatch != 0);
  }
  tw::test::SetCommandLine({});
  game.deathmatch = 0;
}

TEST(LevelLoading, ReadsMissingRejectBytesAsZero) {
  MapData data = TwoRoomsWithSpecials();
  // One byte covers 8 of the 9 bits, so the table needs a second byte that the map does not
  // supply.
  data.reject = {0xFF};
  LoadLevel(data);
  ASSERT_EQ(level.reject.size(), 2u);  // 3 sectors, 9 bits.
  EXPECT_EQ(level.reject[0], 0xFF);
  EXPECT_EQ(level.reject[1], 0);
}

TEST(LevelLoading, OnlyTheTwoSidedFlagPutsASectorBehindSegs) {
  MapData data = TwoRoomsWithSpecials();
  const int passage = data.FindLine({256, 96}, {256, 160});
  data.lines[passage].flags &= ~sample::kLineTwoSided;
  LoadLevel(data);
  const Line& line = level.lines[passage];
  // The line itself keeps its back sector, as that comes from its second side; the flag matters
  // only to the segs.
  EXPECT_NE(line.back_sector, nullptr);
  int segs = 0;
  for (const Seg& seg : level.segs) {
    if (seg.line != &line) continue;
    ++segs;
    EXPECT_EQ(seg.back_sector, nullptr);
  }
  // Without this the test would also pass if no seg belonged to the line.
  EXPECT_GT(segs, 0);
}

TEST(LevelLoadingDeathTest, StopsAtABadIndex) {
  struct Case {
    // Matched as a regular expression, hence the escaped brackets in the cases.
    const char* message;
    std::function<void(MapData&)> spoil;
  };
  const Case cases[] = {
      {"line 0 has a bad vertex \\(999\\)", [](MapData& map) { map.lines[0].v1 = 999; }},
      {"line 0 has a bad front side \\(-1\\)", [](MapData& map) { map.lines[0].front = -1; }},
      // Only -1 stands for no side.
      {"line 0 has a bad back side \\(-2\\)", [](MapData& map) { map.lines[0].back = -2; }},
      {"side 0 has a bad sector \\(77\\)", [](MapData& map) { map.sides[0].sector = 77; }},
      {"segment 0 has a bad line \\(500\\)", [](MapData& map) { map.segs[0].line = 500; }},
      {"segment 0 has a bad side \\(2\\)", [](MapData& map) { map.segs[0].side = 2; }},
      {"subsector 0 has a bad first segment \\(900\\)",
       [](MapData& map) { map.subsectors[0].first_seg = 900; }},
      {"has a bad child", [](MapData& map) { map.nodes.back().children[0] = 400; }},
      {"bad block map size", [](MapData& map) { map.block_map.resize(6); }},
      {"block 0 has a bad line list", [](MapData& map) { map.block_map[8] = 0x7F; }},
  };
  for (const Case& c : cases) {
    // A fresh map for each case, so that the damage of one cannot set off the error expected of
    // another.
    MapData data = TwoRoomsWithSpecials();
    c.spoil(data);
    EXPECT_FATAL(LoadLevel(data), std::string("P_LoadLevel: MAP01.*") + c.message) << c.message;
  }
}

TEST(LevelLoadingDeathTest, StopsWithoutTheScriptLump) {
  const MapData data = TwoRoomsWithSpecials();
  const tw::test::TempFolder folder;
  sample::WadWriter wad;
  sample::AddMap(wad, "MAP01", data, sample::MapFormat::Classic);  // Ten lumps, and nothing after.
  // Writing and loading the WAD by hand allows a format without the script lump.
  EXPECT_FATAL(
      {
        tw::test::LoadWad(folder.Write("map.wad", wad.Encode()));
        InstallStandIns();
        P_LoadLevel(1);
      },
      "P_LoadLevel: MAP01 lacks some of its lumps");
}

}  // namespace
}  // namespace tw::sarnu
