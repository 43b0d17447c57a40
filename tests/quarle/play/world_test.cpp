/*
 * Runs the world's tic and loads levels from small sample maps, then looks at the globals they
 * leave behind. Game, level, players and calls are shared by all the tests, so each one sets up
 * the state that it reads. A test either starts from a ready level with Start, or writes a WAD to
 * a temporary folder and goes through LoadWad, P_InitRules and P_LoadLevel in that order. The game
 * is reset just before the tic or the load, so that only the flags named in the test are set.
 */
#include <gtest/gtest.h>

#include "objects.h"
#include "quarle/play/p_world.h"
#include "support/engine.h"
#include "support/files.h"
#include "world/p_surfaces.h"

namespace tw::quarle {
namespace {

using namespace test;
using sample::Box;
using sample::MapBuilder;

TEST(QuarleWorld, ATicRunsThePlayersInOrderThenTheThinkers) {
  Start(tw::test::TwoRooms());
  game = {};
  game.player_in_game[1] = game.player_in_game[4] = true;
  // The reference is taken before the removal. It keeps the object from being freed in the tic,
  // which is why one retired thinker is still counted afterwards.
  const Ref<MapObject> thing = &Spawn(Thing::Acolyte, 100, 100);
  P_MarkThinkerRemoved(*thing);
  P_RunLevelTic();
  EXPECT_EQ(calls.ticked, (std::vector{1, 4}));
  EXPECT_EQ(level.time, 1);
  EXPECT_EQ(thing->type, Thing::Acolyte) << "a removed thing stays readable while referred to";
  EXPECT_EQ(P_CountRetiredThinkers(), 1u);

  game.paused = true;
  P_RunLevelTic();
  EXPECT_EQ(level.time, 1);
}

TEST(QuarleWorld, TheMenuHoldsTheWorldOnlyInAGameOfOne) {
  // The menu asks for a pause in each row, and only the first obeys it: no network game, no demo
  // and no fresh level. Each other row changes one flag, which alone is enough to let the tic run.
  const struct {
    bool netgame, demo, fresh_level;
    bool runs;
  } cases[] = {
      {false, false, false, false},
      {true, false, false, true},
      {false, true, false, true},
      {false, false, true, true},  // The first tic after a load always runs.
  };
  for (const auto& c : cases) {
    Start(tw::test::TwoRooms());
    PlayHost host;
    host.menu_pauses_game = [] { return true; };
    P_InitRules(host);
    game = {};
    game.netgame = c.netgame;
    game.demo_playback = c.demo;
    // A view height of exactly 1 is the mark of a fresh level, so the other rows need some
    // different height; 41 units serves.
    ConsolePlayer().view_z = c.fresh_level ? 1 : 41_units;
    P_RunLevelTic();
    EXPECT_EQ(level.time, c.runs ? 1 : 0);
  }
}

TEST(QuarleWorld, LoadingALevel) {
  MapBuilder map = tw::test::TwoRooms({.special = 10});
  sample::WadWriter wad;
  sample::AddMap(wad, "map07", map.Build(), sample::MapFormat::Classic);
  const tw::test::TempFolder folder;
  tw::test::LoadWad(folder.Write("levels.wad", wad.Encode()));
  calls = {};
  // Values that the load must overwrite: the kills go back to 0, and player 5's allegiance becomes
  // that player's own number.
  players = {};
  players[3].kill_count = 5;
  players[5].allegiance = 0;
  // Static, so that the hook can count without a capture.
  static int precached = 0;
  P_InitRules({.precache_level_graphics = [] { ++precached; }});
  surfaces.texture_for_name = TextureNumber;
  surfaces.flat_for_name = FlatNumber;

  game = {};
  P_LoadLevel(7);
  EXPECT_EQ(calls.things_loaded, 1);
  EXPECT_EQ(players[3].kill_count, 0);
  EXPECT_EQ(players[5].allegiance, 5) << "the number that the player's beacons carry";
  EXPECT_EQ(ConsolePlayer().view_z, 1) << "marks the first tic";
  EXPECT_TRUE(level.sectors[2].mover) << "the door that closes after half a minute";
  EXPECT_EQ(level.sectors[2].special, 0);
  EXPECT_EQ(precached, 1) << "the pictures are read once the level is set up";

  // Neither a demo's playback nor a level set up with precaching off reads them.
  game.demo_playback = true;
  // One condition at a time: playback is switched off again before precaching is, so each is shown
  // to prevent the reading by itself. The switch is global and is put back for the tests that
  // follow.
  P_LoadLevel(7);
  game.demo_playback = false;
  precache_level = false;
  P_LoadLevel(7);
  precache_level = true;
  EXPECT_EQ(precached, 1);
}

// A body left from the level before would move through sectors that are gone.
TEST(QuarleWorld, EachPlayerInTheGameNeedsABodyOfTheNewLevel) {
  const auto enter_with_old_body = [](bool deathmatch, const PlayHost& host) {
    Start(tw::test::TwoRooms());
    players[1].body = &Spawn(Thing::Player, 100, 100);
    sample::WadWriter wad;
    sample::AddMap(wad, "map07", tw::test::TwoRooms().Build(), sample::MapFormat::Classic);
    const tw::test::TempFolder folder;
    tw::test::LoadWad(folder.Write("levels.wad", wad.Encode()));
    P_InitRules(host);
    game = {};
    game.player_in_game[1] = true;
    game.deathmatch = deathmatch;
    P_LoadLevel(7);
  };
  // Here the map's things are not spawned, so only a deathmatch start gives a body.
  EXPECT_FATAL(enter_with_old_body(false, {}), "P_LoadLevel: map07 has no start for player 2");
  // The old body stood at x 100 and the hook's stands at 300, so the position tells which of them
  // the player has after the load.
  enter_with_old_body(true, {.spawn_at_deathmatch_spot = [](int number) {
                        players[number].body = &Spawn(Thing::Player, 300, 100);
                      }});
  EXPECT_EQ(players[1].body->x, 300_units);
}

// A map being edited comes from its file afresh each time the level is entered.
TEST(QuarleWorld, AFileMarkedForReloadingIsReadAgainAtEachLevel) {
  // The folder outlives both loads, and the second write replaces the same file. LoadWad is not
  // called again, so the floor can only go from 8 to 24 if P_LoadLevel itself goes back to the
  // file.
  const tw::test::TempFolder folder;
  const auto write_map = [&](int floor) {
    sample::MapData map = tw::test::TwoRooms().Build();
    map.sectors[0].floor = floor;
    sample::WadWriter wad;
    sample::AddMap(wad, "map07", map, sample::MapFormat::Classic);
    return folder.Write("edit.wad", wad.Encode());
  };
  tw::test::LoadWad("~" + write_map(8));
  P_InitRules({});
  surfaces.texture_for_name = TextureNumber;
  surfaces.flat_for_name = FlatNumber;
  game = {};
  P_LoadLevel(7);
  EXPECT_EQ(level.sectors[0].floor_height, 8_units);
  write_map(24);
  P_LoadLevel(7);
  EXPECT_EQ(level.sectors[0].floor_height, 24_units);
}

// A two-sided line without its second side leaves the line open to nothing, while its segs see
// the sector of the map's first side behind them.
TEST(QuarleWorld, ASegWhoseLineLacksItsSecondSideLooksIntoTheFirstSidesSector) {
  sample::MapData map = tw::test::TwoRooms().Build();
  const int wall = map.FindLine({528, 0}, {528, 256});
  map.lines[wall].flags |= sample::kLineTwoSided;
  // Both ways of lacking a side: -1 for none, and a number far beyond the sides of so small a map.
  for (const int back : {-1, 9999}) {
    map.lines[wall].back = back;
    sample::WadWriter wad;
    sample::AddMap(wad, "map07", map, sample::MapFormat::Classic);
    const tw::test::TempFolder folder;
    tw::test::LoadWad(folder.Write("levels.wad", wad.Encode()));
    P_InitRules({});
    surfaces.texture_for_name = TextureNumber;
    surfaces.flat_for_name = FlatNumber;
    game = {};
    P_LoadLevel(7);
    const Line& line = level.lines[wall];
    EXPECT_EQ(line.back_sector, nullptr) << back;
    int segs = 0;
    for (const Seg& seg : level.segs) {
      if (seg.line != &line) continue;
      ++segs;
      EXPECT_EQ(seg.back_sector, level.sides[0].sector) << back;
    }
    // Without this count the loop would also pass if no seg belonged to the wall.
    EXPECT_GT(segs, 0) << back;
  }
}

}  // namespace
}  // namespace tw::quarle
