#include "morvant/play/p_world.h"
#include "world/p_sight.h"
#include "world/small_world.h"

namespace tw::morvant {
namespace {

using sample::Box;
using sample::MapBuilder;
using sample::MapData;

// A corridor 12000 units long and 256 wide, walled across where asked.
MapData Corridor(std::initializer_list<int> walls) {
  MapBuilder map;
  map.AddSector(Box(0, 0, 12000, 256));
  for (const int x : walls) map.AddPillar(Box(x, 0, x + 16, 256));
  return map.Build();
}

bool Sees(const MapData& map, int from_x, int to_x) {
  P_InitRules({});
  const WorldRules rules = world_rules;
  test::LoadMap(map, rules);
  return P_CanSee(test::Place(from_x, 128), test::Place(to_x, 128));
}

TEST(MorvantSight, FollowsTheBlockMapAsFarAsItReaches) {
  // The block map starts at the corridor's west end; 64 blocks reach to x = 8192.
  EXPECT_TRUE(Sees(Corridor({}), 50, 8000));
  EXPECT_FALSE(Sees(Corridor({4000}), 50, 8000));
  EXPECT_TRUE(Sees(Corridor({9000}), 50, 11000));  // The wall lies beyond the 64th block.
  EXPECT_FALSE(Sees(Corridor({}), 50, 12100));     // The target is off the block map.
  EXPECT_FALSE(Sees(Corridor({}), -100, 500));     // And so is this viewer.
}

TEST(MorvantSight, AShortRejectTableHidesNothing) {
  MapData map = test::TwoRooms().Build();
  map.reject.clear();
  EXPECT_TRUE(Sees(map, 100, 400));
  map.reject = {0x02};  // Room 1 hidden from room 0, and the last pair's byte missing.
  EXPECT_FALSE(Sees(map, 100, 400));
}

}  // namespace
}  // namespace tw::morvant
