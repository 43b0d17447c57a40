// What Sarnu's renderer takes from the data at start-up: the class colours for the player slots,
// and the sprites of the whole data set or of the four-level one.
#include <gtest/gtest.h>

#include "render/r_sprite_defs.h"
#include "render/scene.h"
#include "sarnu/data/sprites.h"
#include "sarnu/render/r_sarnu.h"
#include "support/engine.h"

namespace tw::test {
namespace {

// The scene's translation table n turns every colour into 10 + n; a thing's health stands in for
// its class. Colour 2 of class c is table 1 + c * (slots - 1).
TEST(SarnuStartUp, ClassColoursFollowTheNumberOfSlots) {
  const struct {
    int slots;
    int player_class;
    int pixel;
  } cases[] = {
      {8, 0, 10 + 1}, {8, 2, 10 + 15}, {8, 3, 10 + 1}, {8, -1, kBlock},
      {4, 1, 10 + 4}, {4, 2, 10 + 7},  {4, 3, 10 + 1},
  };
  Scene scene(Title::Sarnu, Room(640).Build());
  Actor& thing = scene.AddThing(320, 0);
  thing.flags.bits = 0x8000000;
  for (const auto& test : cases) {
    sarnu::R_Init({.screenblocks = kMaxViewBlocks,
                   .max_players = test.slots,
                   .class_of = [](const Actor& body) { return body.health; }});
    thing.health = test.player_class;
    scene.Draw();
    EXPECT_EQ(Pixel(320, 200), test.pixel) << test.slots << " slots, class " << test.player_class;
  }
}

// The scene's data has none of the game's sprites.
TEST(SarnuStartUp, OnlyTheFourLevelSetMayLackSprites) {
  Scene scene(Title::Sarnu, Room(640).Build());
  sarnu::R_SetupSprites(true);
  EXPECT_EQ(R_SpriteCount(), sarnu::kNumSprites);
  EXPECT_TRUE(R_SpriteFrames(0).empty());
  EXPECT_FATAL(sarnu::R_SetupSprites(false), "No lumps found for sprite TLGL");
}

}  // namespace
}  // namespace tw::test
