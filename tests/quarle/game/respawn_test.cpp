// Where bodies come back: free starts, deathmatch starts and the fog of an arrival.
#include <gtest/gtest.h>

#include "flow_fixture.h"
#include "quarle/play/p_spawn.h"
#include "sampledata/format/map_builder.h"
#include "sampledata/format/map_data.h"
#include "support/engine.h"
#include "world/p_angles.h"
#include "world/p_setup.h"
#include "world/p_surfaces.h"

namespace tw::quarle::test {
namespace {

class QuarleRespawn : public testing::Test {
 protected:
  void SetUp() override {
    ResetFlow();
    static const bool loaded = [] {
      sample::MapBuilder map;
      map.AddSector(sample::Box(0, 0, 1024, 1024), {.ceiling = 256});
      sample::WadWriter wad;
      sample::AddMap(wad, "map02", map.Build(), sample::MapFormat::Classic);
      static const tw::test::TempFolder folder;
      tw::test::LoadWad(folder.Write("room.wad", wad.Encode()));
      return true;
    }();
    static_cast<void>(loaded);
    surfaces.flat_for_name = [](std::string_view) { return int32_t{1}; };
    surfaces.sky_flat = 0;
    P_ReadMap(W_GetNumForName("map02"));
    deathmatch_starts.clear();
    ConsolePlayer().view_z = 1;  // A fresh level: the fog makes no sound.
  }

  static MapThing Spot(int16_t x, int16_t y, int16_t angle = 0) {
    return {.x = x, .y = y, .angle = angle, .type = 1};
  }

  static MapObject& Body(int player, int x, int y) {
    MapObject& body = P_CreateMobj(Units(x), Units(y), kOnFloor, Thing::Player);
    body.player = &players[player];
    players[player].body = &body;
    return body;
  }
};

TEST_F(QuarleRespawn, AFreeSpotGetsTheFogTwentyUnitsAheadOnTheFloor) {
  Body(0, 100, 100);
  // The table's sines are not exact, so within a fiftieth of a unit.
  constexpr Fixed kNear = Units(1) / 50;
  constexpr Fixed kDiagonal = Units(500) + 14 * Units(1) + Units(1) * 1421 / 10000;
  const std::pair<int16_t, Vector2> cases[] = {
      {0, {Units(520), Units(500)}},
      {90, {Units(500), Units(520)}},
      {180, {Units(480), Units(500)}},
      {45, {kDiagonal, kDiagonal}},
      // Rounded down to the octant, and a negative angle counted as unsigned: -90 faces 135.
      {359, {kDiagonal, Units(1000) - kDiagonal}},
      {-90, {Units(1000) - kDiagonal, kDiagonal}},
  };
  for (const auto& [angle, at] : cases) {
    ASSERT_TRUE(G_IsSpawnSpotFree(players[0], Spot(500, 500, angle)));
    MapObject* fog = P_FirstOfType(Thing::TeleportFog);
    ASSERT_NE(fog, nullptr);
    EXPECT_NEAR(fog->x, at.x, kNear) << angle;
    EXPECT_NEAR(fog->y, at.y, kNear) << angle;
    EXPECT_EQ(fog->z, 0);
    P_DeleteMobj(*fog);
  }
}

TEST_F(QuarleRespawn, ASpotIsTakenByABodyInTheWayOrAnEarlierPlayersBody) {
  Body(0, 300, 300);
  Body(1, 600, 600);
  EXPECT_FALSE(G_IsSpawnSpotFree(players[0], Spot(600, 600)));
  players[2].body = nullptr;
  EXPECT_FALSE(G_IsSpawnSpotFree(players[2], Spot(300, 300)));
  EXPECT_TRUE(G_IsSpawnSpotFree(players[2], Spot(302, 300)));
  // Only players before it count for a player without a body.
  players[0].body = nullptr;
  EXPECT_TRUE(G_IsSpawnSpotFree(players[0], Spot(600, 600)));
}

TEST_F(QuarleRespawn, DeathmatchNeedsFourStarts) {
  deathmatch_starts = {Spot(100, 100), Spot(200, 200), Spot(300, 300)};
  EXPECT_FATAL(G_SpawnAtDeathmatchSpot(0), "Only 3 deathmatch spots, at least 4 required!");
}

TEST_F(QuarleRespawn, DeathmatchStartsAreDrawnFromThePlayStream) {
  game.deathmatch = 1;
  deathmatch_starts = {Spot(100, 100), Spot(200, 200), Spot(300, 300), Spot(400, 400)};
  // The first draw is 8: start 0. A body standing there makes the second, 109, pick start 1.
  Body(1, 100, 100);
  players[0].player_state = PlayerState::Reborn;
  G_SpawnAtDeathmatchSpot(0);
  ASSERT_NE(players[0].body, nullptr);
  EXPECT_EQ(players[0].body->x, Units(200));
  EXPECT_EQ(players[0].body->y, Units(200));
  EXPECT_EQ(deathmatch_starts[1].type, 1);  // The spawn is told whose start it is.
}

}  // namespace
}  // namespace tw::quarle::test
