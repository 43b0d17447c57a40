// A new game in the sample set's town, walked through for a while: the player takes the ten coins
// on the way, and nothing in the square harms anyone. The digest follows the town as the sample
// set draws it.
#include "replay_world.h"

namespace tw::quarle::test {
namespace {

TEST(QuarleReplays, AWalkThroughTheTown) {
  StartSampleMap(2);
  Player& player = Hero();
  EXPECT_EQ(Body().x, -72_units);
  EXPECT_EQ(Body().y, -320_units);
  for (int tic = 0; tic < 20; ++tic) Tic({.side = 24});
  for (int tic = 0; tic < 70; ++tic) Tic({.forward = 25});
  for (int tic = 0; tic < 35; ++tic) Tic({.turn = 0x400});
  for (int tic = 0; tic < 700; ++tic) {
    Tic({.forward = 25, .turn = static_cast<int16_t>(tic % 70 < 35 ? 0x100 : -0x100)});
  }
  EXPECT_EQ(level.time, 825);
  EXPECT_EQ(P_InventoryCount(player, Thing::Coin), 10);
  EXPECT_EQ(All(Thing::Coin).size(), 1u);
  EXPECT_TRUE(All(Thing::TenCoins).empty());
  EXPECT_EQ(player.health, 100);
  for (const Thing peasant : {Thing::Peasant1, Thing::Peasant2}) {
    EXPECT_EQ(All(peasant).front()->health, thing_info[peasant].spawn_health);
  }
  EXPECT_TRUE(requests.exits.empty());
  EXPECT_EQ(WorldDigest(), "db6f4e55f2f9f9de");
}

}  // namespace
}  // namespace tw::quarle::test
