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
  players = {};
  players[3].kill_count = 5;
  static int precached = 0;
  P_InitRules({.precache_level_graphics = [] { ++precached; }});
  surfaces.texture_for_name = TextureNumber;
  surfaces.flat_for_name = FlatNumber;

  game = {};
  P_LoadLevel(7);
  EXPECT_EQ(calls.things_loaded, 1);
  EXPECT_EQ(players[3].kill_count, 0);
  EXPECT_EQ(ConsolePlayer().view_z, 1) << "marks the first tic";
  EXPECT_TRUE(level.sectors[2].mover) << "the door that closes after half a minute";
  EXPECT_EQ(level.sectors[2].special, 0);
  EXPECT_EQ(precached, 1) << "the pictures are read once the level is set up";

  // Neither a demo's playback nor a level set up with precaching off reads them.
  game.demo_playback = true;
  P_LoadLevel(7);
  game.demo_playback = false;
  precache_level = false;
  P_LoadLevel(7);
  precache_level = true;
  EXPECT_EQ(precached, 1);
}

}  // namespace
}  // namespace tw::quarle
