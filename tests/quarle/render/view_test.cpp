// Quarle's view: lines that only a special tells apart, the border around a reduced view, and two
// frames of a small square that show the game's ways of drawing all at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/patch/deh_str.h"
#include "engine/video/v_frame.h"
#include "quarle/render/r_quarle.h"
#include "render/r_border.h"
#include "render/scene.h"
#include "support/engine.h"
#include "world/p_level.h"

namespace tw::test {
namespace {

using sample::Box;
using sample::MapBuilder;

constexpr uint32_t kShadow = 0x40000;
constexpr uint32_t kPartlyVisible = 0x8000000;
constexpr uint32_t kFeetClipped = 0x2000;
constexpr uint32_t kFirstTranslation = 0x10000000;

TEST(QuarleView, ASpecialAloneNeitherDrawsALineNorSplitsThePlanes) {
  // The floor and the ceiling take one plane each. A sector that only a special sets apart shares
  // them, and its edge marks no plane.
  const struct {
    int light;
    int special;
    bool needs_more_planes;
  } cases[] = {{255, 9, false}, {224, 0, true}};
  for (const auto& test : cases) {
    MapBuilder map = Room(640, {.light = 255, .floor_flat = "ACROSS"});
    map.AddSector(Box(320, -1024, 640, 1024),
                  {.light = test.light, .special = test.special, .floor_flat = "ACROSS"});
    Scene scene(Title::Quarle, map.Build());
    render_rules.max_visplanes = 2;
    if (test.needs_more_planes) {
      EXPECT_FATAL(scene.Draw(), "R_FindPlane: no more visplanes");
    } else {
      scene.Draw();
    }
  }
}

TEST(QuarleView, AReducedViewIsFramedAndRepairedFromTheBackBuffer) {
  // Size 7 puts a 448 x 224 window at (96, 56). The pictures are 8 units, 16 frame pixels, thick.
  sample::WadWriter wad = SceneWad(Title::Quarle, Room(320).Build());
  constexpr int kRenamedFrame = 33;
  wad.Add("brdr_x", EncodePicture(sample::Image(8, 8, kRenamedFrame)));
  Scene scene(Title::Quarle, wad);
  scene.Resize(7);
  R_FillBorderBackground();
  ClearFrame();
  scene.Draw();
  R_RedrawViewBorder();
  const struct {
    int x;
    int y;
    int pixel;
  } spots[] = {
      {0, 0, kBorderFlat},      {79, 156, kBorderFlat},  {80, 156, kBorderFrame},
      {95, 156, kBorderFrame},  {96, 156, kPlain},       {543, 156, kPlain},
      {544, 156, kBorderFrame}, {300, 39, kBorderFlat},  {300, 40, kBorderFrame},
      {300, 280, kBorderFrame}, {80, 40, kBorderFrame},  {559, 295, kBorderFrame},
      {560, 296, kBorderFlat},  {639, 335, kBorderFlat}, {639, 336, 0},
  };
  for (const auto& spot : spots)
    EXPECT_EQ(Pixel(spot.x, spot.y), spot.pixel) << spot.x << " " << spot.y;

  // Text over the border is erased from the back buffer, row by row.
  std::fill_n(frame_buffer, 20 * kFrameWidth, 7);
  R_RestoreBorderArea(0, 20 * kFrameWidth);
  EXPECT_EQ(std::count(frame_buffer, frame_buffer + 20 * kFrameWidth, 7), 0);
  EXPECT_EQ(Pixel(300, 10), kBorderFlat);

  // A patch file may rename the pictures.
  DEH_AddStringReplacement("brdr_t", "brdr_x");
  R_FillBorderBackground();
  R_RedrawViewBorder();
  DEH_AddStringReplacement("brdr_t", "brdr_t");
  EXPECT_EQ(Pixel(300, 40), kRenamedFrame);
  EXPECT_EQ(Pixel(80, 40), kBorderFrame);

  scene.Resize(10);
  R_FillBorderBackground();
  ClearFrame(7);
  R_RedrawViewBorder();
  R_RestoreBorderArea(0, kFrameWidth);
  EXPECT_EQ(Pixel(0, 0), 7);  // A full-width view keeps no border.
}

TEST(QuarleView, TheScreenSizeSettingIsKeptToTheSizesThereAre) {
  Scene scene(Title::Quarle, Room(320).Build());
  const struct {
    int screensize;
    ViewWindow window;
  } cases[] = {
      {-1, {224, 120, 192, 96}}, {3, {224, 120, 192, 96}}, {10, {0, 0, 640, 336}},
      {11, {0, 0, 640, 400}},    {12, {0, 0, 640, 400}},
  };
  for (const auto& test : cases) {
    quarle::R_Init({.screensize = test.screensize});
    R_ApplyViewSize();
    EXPECT_EQ(view_window.x, test.window.x) << test.screensize;
    EXPECT_EQ(view_window.y, test.window.y) << test.screensize;
    EXPECT_EQ(view_window.width, test.window.width) << test.screensize;
    EXPECT_EQ(view_window.height, test.window.height) << test.screensize;
  }
}

// A square: a sky over its east half, a pillar, two translucent gratings of both strengths and
// walls along both axes.
sample::MapData Square() {
  MapBuilder map;
  map.AddSector(Box(-64, -512, 1024, 512), {.ceiling = 192, .light = 208});
  map.AddSector(Box(420, -512, 1024, 512), {.ceiling = 256, .light = 240, .ceiling_flat = "sky"});
  map.AddSector(Box(180, -200, 340, -60), {.floor = -24, .light = 176, .floor_flat = "DOWN"});
  map.AddPillar(Box(800, 180, 880, 260), "PATCHED");
  map.AddPillar(Box(700, -300, 740, -260), "ROWS");
  map.SetLine({380, 512}, {380, 120}, {.flags = 0x0800, .grating = "BARS"});
  map.SetLine({380, -120}, {380, -512}, {.flags = 0x1000, .grating = "BARS"});
  return map.Build();
}

// Guards against change. The frames were looked at.
TEST(QuarleView, ASquareLooksAsItAlwaysHas) {
  Scene scene(Title::Quarle, Square());
  const auto stand = [&](int x, int y, uint32_t flags, SceneSprite sprite, int frame = 0) {
    Actor& thing = scene.AddThing(x, y, sprite);
    thing.flags.bits = flags;
    thing.frame = frame;
  };
  stand(260, -130, kFeetClipped, kBlockSprite);
  stand(300, 60, 0, kFigureSprite);
  stand(520, 140, kShadow, kFigureSprite);
  stand(560, -40, kShadow | kPartlyVisible, kFigureSprite);
  stand(540, 40, kPartlyVisible, kBlockSprite);  // Never drawn.
  for (int t = 1; t <= 7; ++t) {
    stand(640, -210 + 60 * t, t * kFirstTranslation | (t == 4 ? kShadow : 0), kFigureSprite);
  }
  stand(900, -100, 0, kBlockSprite, 3);
  scene.AddThing(760, -120, kTurningSprite).angle = kAngle90;
  scene.HoldWeapon(kFigureSprite);
  scene.StandAt(120, 0, 0);

  const struct {
    int blocks;
    int look;
    int invisibility;
    bool flip;
  } views[] = {
      {11, -30, 0, false},
      {7, 20, 4, true},
  };
  std::vector<uint32_t> digests;
  for (const auto& view : views) {
    scene.Resize(view.blocks);
    scene.player.look_dir = view.look;
    R_FillBorderBackground();
    ClearFrame();
    quarle::R_DrawPlayerView(scene.player, scene.body, view.invisibility, view.flip);
    R_RedrawViewBorder();
    uint32_t digest = 0;
    for (int i = 0; i < kFrameSize; ++i) digest = digest * 31 + frame_buffer[i];
    digests.push_back(digest);
  }
  EXPECT_EQ(digests, (std::vector<uint32_t>{4149056680, 2891090197}));
}

}  // namespace
}  // namespace tw::test
