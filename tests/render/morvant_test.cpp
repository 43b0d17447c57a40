// Morvant's renderer: the moving horizon, feet in liquids, damaged numbers and full tables, and two
// frames that show all of it at once.
#include <gtest/gtest.h>

#include "engine/video/v_frame.h"
#include "engine/wad/w_wad.h"
#include "morvant/render/r_morvant.h"
#include "render/r_border.h"
#include "render/r_masked.h"
#include "render/scene.h"
#include "support/engine.h"
#include "world/p_level.h"
#include "world/p_states.h"

namespace tw::test {
namespace {

using sample::Box;
using sample::MapBuilder;

constexpr uint32_t kShadow = 0x40000;
constexpr uint32_t kFirstTranslation = 0x4000000;
constexpr uint32_t kFeetClipped = 0x4000;

TEST(Morvant, TheHorizonFollowsTheLookAtEachViewSize) {
  // The horizon moves by 2 * look * size / 10 rows, cut toward zero. The far wall is 320 ahead,
  // from 86.5 above the eye to 41.5 below it, at a scale of size / 10; its pixel is the texture's
  // row + 1. The floor's pixel is its x + 1: in the middle column, n rows under the horizon, it
  // lies 41.5 * half the width / (n + 0.5) ahead.
  const struct {
    int blocks;
    int look;
    int first_wall_row;  // Of the view.
    int wall_pixel;
    int floor_row;
    int floor_pixel;
  } cases[] = {
      {11, 15, 147, 1, 290, 39},  // Horizon 233. The floor at 13280 / 57.5 = 230.96.
      {7, -16, 28, 1, 150, 21},   // Horizon 110 - 22 = 88. The floor at 9296 / 62.5 = 148.7.
      {3, 7, 26, 4, 80, 8},       // Horizon 47 + 4 = 51. The floor at 3984 / 29.5 = 135.05.
      {3, -7, 18, 4, 80, 43},     // Horizon 43. The floor at 3984 / 37.5 = 106.24.
  };
  Scene scene(Title::Morvant,
              Room(320, {.light = 255, .floor_flat = "ACROSS", .wall = "ROWS"}).Build());
  for (const auto& test : cases) {
    scene.Resize(test.blocks);
    scene.player.look_dir = test.look;
    scene.Draw();
    const int x = view_window.x + view_window.width / 2;
    const int y = view_window.y + test.first_wall_row;
    EXPECT_NE(Pixel(x, y - 1), test.wall_pixel) << test.blocks << " " << test.look;
    EXPECT_EQ(Pixel(x, y), test.wall_pixel) << test.blocks << " " << test.look;
    EXPECT_EQ(Pixel(x, view_window.y + test.floor_row), test.floor_pixel)
        << test.blocks << " " << test.look;
  }
}

TEST(Morvant, OnlyThingsStandingInALiquidLoseTheirFeet) {
  // A block 56 high, 320 ahead; the floor is at 0 and the eye at 41.5.
  const struct {
    uint32_t flags2;
    int z;
    int first_row;
    int last_row;
  } cases[] = {
      {kFeetClipped, 0, 196, 241},   // Lowered by 10, and cut at the floor.
      {kFeetClipped, 10, 176, 231},  // Above the floor: whole.
      {kFeetClipped, -5, 201, 246},  // Below it, lowered and cut at 10 above its new foot.
      {0, -5, 191, 246},
  };
  Scene scene(Title::Morvant, Room(640).Build());
  Actor& thing = scene.AddThing(320, 0);
  for (const auto& test : cases) {
    thing.flags2.bits = test.flags2;
    thing.z = Units(test.z);
    scene.Draw();
    EXPECT_NE(Pixel(320, test.first_row - 1), kBlock) << test.z;
    EXPECT_EQ(Pixel(320, test.first_row), kBlock) << test.z;
    EXPECT_EQ(Pixel(320, test.last_row), kBlock) << test.z;
    EXPECT_NE(Pixel(320, test.last_row + 1), kBlock) << test.z;
  }
}

TEST(Morvant, BadSpriteNumbersFramesAndColumnsAreSkipped) {
  // The scene has 4 sprites; BLOK has frames A-D and NONE has none.
  const struct {
    int sprite;
    int frame;
    int pixel;
  } cases[] = {
      {kBlockSprite, 3 | kFrameBright, 128},
      {-1, 0, kPlain},
      {4, 0, kPlain},
      {kAbsentSprite, 0, kPlain},
      {kBlockSprite, 4, kPlain},
      {kBlockSprite, 4 | kFrameBright, kPlain},
      {kBlockSprite, kFrameIndexMask, kPlain},
  };
  Scene scene(Title::Morvant, Room(640).Build());
  Actor& thing = scene.AddThing(320, 0);
  scene.HoldWeapon();
  PlayerSprite& weapon = scene.player.overlays[kWeaponOverlay];
  weapon.x = 0;  // To the left of the thing.
  for (const auto& test : cases) {
    thing.sprite = weapon.sprite = test.sprite;
    thing.frame = weapon.frame = test.frame;
    scene.Draw();
    EXPECT_EQ(Pixel(320, 200), test.pixel) << "case " << &test - cases;
    EXPECT_EQ(Pixel(10, 210), test.pixel) << "case " << &test - cases;
  }

  // Columns 300 to 340 of the view would show picture columns -5 to 35 of a 32-wide block.
  VisSprite sprite{.lump = W_GetNumForName("BLOKA0"),
                   .first = 300,
                   .last = 340,
                   .scale = kFracUnit,
                   .start = -5_units,
                   .step = kFracUnit,
                   .middle = 100_units,
                   .top = 100_units,
                   .colormap = R_Colormap(0)};
  ClearFrame();
  R_DrawUnclippedSprite(sprite);
  for (const auto& [x, pixel] : {std::pair{304, 0}, {305, kBlock}, {336, kBlock}, {337, 0}}) {
    EXPECT_EQ(Pixel(x, 120), pixel) << x;
  }
}

TEST(Morvant, FramesTooBusyForTheTablesGrowThemOrStopFirst) {
  // Fifty pillars close fifty separate ranges of columns; the step splits the floor behind it.
  MapBuilder map = Room(640);
  for (int y = -300; y < 300; y += 12) map.AddPillar(Box(320, y, 321, y + 4), "ROWS");
  map.SetLine({200, 1024}, {200, -1024}, {.grating = "BARS"});
  map.AddSector(Box(400, -1024, 420, 1024), {.floor = 8, .light = 255});
  Scene scene(Title::Morvant, map.Build());
  const struct {
    int openings;
    int visplanes;
    const char* message;
  } cases[] = {
      {65536, 1024, nullptr},
      {1000, 1024, "R_DrawPlanes: opening overflow"},
      {65536, 3, "R_DrawPlanes: visplane overflow \\(4\\)"},
      {65536, 1, "R_FindPlane: no more visplanes"},
  };
  for (const auto& test : cases) {
    render_rules.max_openings = test.openings;
    render_rules.max_visplanes = test.visplanes;
    if (test.message) {
      EXPECT_FATAL(scene.Draw(), test.message);
      continue;
    }
    scene.Draw();
    int gaps = 0;
    for (int x = 1; x < kFrameWidth; ++x) {
      gaps += Pixel(x, 200) == kPlain && Pixel(x - 1, 200) != kPlain;
    }
    EXPECT_EQ(gaps, 50);
  }
}

// A court: a pool whose floor flows east, lava, a sky over the far half, bars and a pillar.
sample::MapData Court() {
  MapBuilder map;
  map.AddSector(Box(-64, -512, 1024, 512), {.ceiling = 192});
  map.AddSector(Box(400, -512, 1024, 512), {.ceiling = 256, .light = 224, .ceiling_flat = "sky"});
  map.AddSector(Box(160, -160, 360, 160),
                {.floor = -16, .ceiling = 192, .light = 224, .special = 20, .wall = "ROWS"});
  map.AddSector(Box(500, -400, 700, -180), {.ceiling = 256,
                                            .light = 255,
                                            .special = 4,
                                            .floor_flat = "DOWN",
                                            .ceiling_flat = "sky",
                                            .wall = "ROWS"});
  map.AddPillar(Box(800, 200, 864, 264), "PATCHED");
  map.SetLine({450, 512}, {450, 300}, {.grating = "BARS"});
  return map.Build();
}

// Guards against change, like the walk round the yard.
TEST(Morvant, ACourtLooksAsItAlwaysHas) {
  Scene scene(Title::Morvant, Court());
  const auto stand = [&](int x, int y, uint32_t flags, uint32_t flags2, SceneSprite sprite) {
    Actor& thing = scene.AddThing(x, y, sprite);
    thing.flags.bits = flags;
    thing.flags2.bits = flags2;
  };
  stand(300, 40, 0, kFeetClipped, kBlockSprite);
  stand(300, -60, 0, 0, kBlockSprite);
  stand(600, -260, 0, kFeetClipped, kFigureSprite);
  stand(560, 120, kShadow, 0, kFigureSprite);
  stand(640, -40, kShadow | kFirstTranslation, 0, kBlockSprite);
  scene.AddThing(700, 60).frame = 2;
  scene.AddThing(760, -120, kTurningSprite).angle = kAngle90;
  scene.HoldWeapon(kFigureSprite);
  scene.StandAt(-40, 0, 0);
  level.time = 37;

  const struct {
    int blocks;
    int look;
    morvant::Viewer viewer;
  } views[] = {
      {11, -40, {.ready_weapon = 1}},
      {7, 25, {.invisibility = 300, .morphed = true, .peck = 6}},
  };
  std::vector<uint32_t> digests;
  for (const auto& view : views) {
    scene.Resize(view.blocks);
    scene.player.look_dir = view.look;
    ClearFrame();
    border_requests.whole = true;
    morvant::R_DrawPlayerView(scene.player, scene.body, view.viewer);
    uint32_t digest = 0;
    for (int i = 0; i < kFrameSize; ++i) digest = digest * 31 + frame_buffer[i];
    digests.push_back(digest);
  }
  EXPECT_EQ(digests, (std::vector<uint32_t>{3232375157, 2707106179}));
}

}  // namespace
}  // namespace tw::test
