// What all four renderers do alike. At a depth of 320 a map unit is one pixel of the full view.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/video/v_frame.h"
#include "render/r_border.h"
#include "render/r_draw.h"
#include "render/r_flats.h"
#include "render/r_planes.h"
#include "render/r_view.h"
#include "render/scene.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "world/p_level.h"
#include "world/p_surfaces.h"

namespace tw::test {
namespace {

using sample::Box;
using sample::MapBuilder;

std::vector<uint8_t> Frame() { return {frame_buffer, frame_buffer + kFrameSize}; }

// The window is 64 columns wide a block, centred in the rows above the status bar. Morvant at 3
// blocks has 192 by 94 in 640 by 316, so x = (640 - 192) / 2 = 224 and y = (316 - 94) / 2 = 111.
// Sizes out of range are pulled in: 0 counts as 3, and 99 fills the frame as 11 does.
TEST(View, WindowFollowsSizeAndStatusBar) {
  const struct {
    Title title;
    int blocks;
    std::array<int, 4> window;
  } cases[] = {
      {Title::Vell, 99, {0, 0, 640, 400}},      {Title::Vell, 10, {0, 0, 640, 336}},
      {Title::Vell, 0, {224, 120, 192, 96}},    {Title::Morvant, 10, {0, 0, 640, 316}},
      {Title::Morvant, 3, {224, 111, 192, 94}}, {Title::Sarnu, 10, {0, 0, 640, 322}},
      {Title::Sarnu, 9, {32, 17, 576, 288}},    {Title::Quarle, 7, {96, 56, 448, 224}},
  };
  for (const auto& test : cases) {
    Scene scene(test.title, Room(320).Build());
    scene.Resize(test.blocks);
    const ViewWindow w = view_window;
    EXPECT_EQ((std::array{w.x, w.y, w.width, w.height}), test.window);
  }

  // Detail is high or low, whatever the settings say.
  Scene scene(Title::Vell, Room(320).Build());
  // Low detail halves both the columns and the rows of the view, to 320 by 200, and each of its
  // pixels then covers two by two of the frame.
  for (const auto& [detail, columns] : {std::pair{-1, 640}, {0, 640}, {1, 320}, {7, 320}}) {
    scene.Resize(11, detail);
    EXPECT_EQ((std::array{view.width, view.height}), (std::array{columns, columns * 5 / 8}))
        << detail;
  }
}

TEST(View, WallFloorAndCeilingMeetWhereGeometrySays) {
  for (const Title title : kTitles) {
    Scene scene(
        title,
        Room(320, {.light = 255, .floor_flat = "ACROSS", .ceiling_flat = "DOWN", .wall = "ROWS"})
            .Build());
    scene.Draw();
    // The wall reaches 86.5 above the horizon and 41.5 below it.
    for (int y = 114; y <= 241; ++y) ASSERT_EQ(Pixel(320, y), y - 113) << y;
    // Flats repeat after 64 units: 312 falls on column 312 - 256 = 56, which ACROSS paints 57.
    EXPECT_EQ(Pixel(320, 242), 313 - 256);  // The floor at x = 41.5 * 320 / 42.5 = 312.5.
    EXPECT_EQ(Pixel(320, 290), 147 - 128);  // At x = 146.7.
    // The ceiling at a depth of 154.2: from y = 154.2 at the left edge, 360 steps of 204 / 65536.
    EXPECT_EQ(Pixel(360, 20), 19);
  }
}

TEST(View, TexturesHangAsTheLineSays) {
  // A ledge of 24 and a lintel at 100, at a depth of 320; the pixel is the texture's row + 1.
  const struct {
    int flags;
    int y_offset;
    int upper;  // At a height of 111.5,
    int lower;  // and of 11.5.
  } cases[] = {
      {0, 0, 117, 13},
      {0, 5, 122, 18},
      {sample::kLineUpperUnpegged, 0, 17, 13},
      {sample::kLineLowerUnpegged, 0, 117, 117},
  };
  // An upper texture normally rests its last row on the lintel: 11.5 above that is row 116, pixel
  // 117. Unpegged it starts at the ceiling, 16.5 higher up, so pixel 17. A lower one starts at the
  // ledge, 12.5 higher up, so pixel 13; unpegged it counts from the ceiling, 116.5 higher up, so
  // pixel 117.
  for (const auto& test : cases) {
    MapBuilder map = Room(640);
    map.AddSector(Box(320, -1024, 640, 1024), {.floor = 24, .ceiling = 100});
    map.SetLine({320, 1024}, {320, -1024},
                {.flags = test.flags, .texture = "ROWS", .y_offset = test.y_offset});
    Scene scene(Title::Vell, map.Build());
    scene.Draw();
    EXPECT_EQ(Pixel(320, 130), test.upper);
    EXPECT_EQ(Pixel(320, 230), test.lower);
  }
}

TEST(View, WallColumnsRunLeftToRightAndAnimate) {
  MapBuilder map = Room(160);
  map.SetLine({160, 1024}, {160, -1024}, {.texture = "COLUMNS", .x_offset = 3});
  Scene scene(Title::Vell, map.Build());
  scene.Draw();
  // At a depth of 160 a unit is two pixels, so 21 pixels right of the middle is 10 units. The line
  // starts 1024 units to the left, a whole number of 64-column repeats, so just the offset of 3
  // and the colour's + 1 are added.
  EXPECT_NEAR(Pixel(341, 200), 3 + 10 + 1, 1);
  EXPECT_NEAR(Pixel(401, 200), 3 + 40 + 1, 1);

  // The table is read at draw time: the wall changes its picture while the side keeps its texture
  // number.
  surfaces.texture_translation[R_TextureNumForName("COLUMNS")] = R_TextureNumForName("PLAIN");
  scene.Draw();
  EXPECT_EQ(Pixel(341, 200), kPlain);
}

TEST(View, LightFallsWithDistanceUnlessAMapIsFixed) {
  // Light 128 starts at map 28; a scale of 1.07 takes 4 off it, and so does facing east or west.
  for (const Title title : kTitles) {
    MapBuilder map;
    map.AddSector(Box(-300, -300, 300, 300),
                  {.light = 128, .floor_flat = "F_022", .wall = "PLAIN"});
    Scene scene(title, map.Build());
    // Contrast is worth 4 maps: lighter for the wall to the east, darker for the one to the north.
    // Sarnu has none.
    const int contrast = title == Title::Sarnu ? 0 : 4;
    scene.Draw();
    // 28 - 4 = 24 leaves 8 / 32 of the colour, or 12 / 32 with contrast, which turns 200 into 75.
    EXPECT_EQ(Pixel(320, 200), kPlain * (8 + contrast) / 32);
    EXPECT_EQ(Pixel(320, 290), kBorderFlat * 12 / 32);  // Depth 146.7: 160 / 10 / 2 maps lighter.

    scene.StandAt(0, 0, kAngle90);
    scene.player.extra_light = 1;
    scene.Draw();
    // The extra light takes off 4 maps and the north wall's contrast puts them back, so Sarnu
    // shows 12 / 32 and the others 8 / 32.
    EXPECT_EQ(Pixel(320, 200), kPlain * (12 - contrast) / 32);

    // A fixed map overrides light, distance and contrast, for walls and floors alike; map 32 turns
    // 200 into 55.
    scene.player.fixed_colormap = 32;
    scene.Draw();
    EXPECT_EQ(Pixel(320, 200), 255 - kPlain);
    EXPECT_EQ(Pixel(320, 290), 255 - kBorderFlat);
  }
}

TEST(View, OnlyLinesThatShowAreMapped) {
  MapBuilder builder = Room(640);
  // The line parts two halves of equal height and light and has no grating. It lies in full sight
  // but has nothing to draw, so it must stay unmapped; the wall at -64 is behind the eye.
  builder.SetLine({100, 1024}, {100, -1024}, {.special = 1});
  const sample::MapData map = builder.Build();
  Scene scene(Title::Vell, map);
  scene.Draw();
  const auto mapped = [&](int x) {
    return level.lines[map.FindLine({x, 1024}, {x, -1024})].flags.Has(LineFlag::Mapped);
  };
  EXPECT_TRUE(mapped(640));
  EXPECT_FALSE(mapped(100));
  EXPECT_FALSE(mapped(-64));
}

TEST(View, ThingsShowTheSideThatFacesTheEye) {
  Scene scene(Title::Vell, Room(640).Build());
  Actor& thing = scene.AddThing(320, 0, kTurningSprite);
  const struct {
    Angle facing;
    int left;
    int right;
  } cases[] = {{kAngle180, 20, 21}, {0, 100, 101}, {kAngle90, 60, 61}, {kAngle270, 61, 60}};
  // The eye is west of the thing. Facing 180 it looks at the eye, rotation 1; facing 0 it shows
  // its back, rotation 5. North gives rotation 3 and south rotation 7, the same picture mirrored,
  // hence 61 on the left.
  for (const auto& test : cases) {
    thing.angle = test.facing;
    scene.Draw();
    EXPECT_EQ(Pixel(304, 186), test.left);
    EXPECT_EQ(Pixel(335, 241), test.right);
    // These lie just outside the picture, which covers columns 304 to 335 and rows 186 to 241.
    for (const int beside : {Pixel(303, 200), Pixel(336, 200), Pixel(320, 185)}) {
      EXPECT_EQ(beside, kPlain);
    }
  }
}

TEST(View, ThingsAreCutByLedgesAndSortedWithGratings) {
  MapBuilder map = Room(1280);
  map.AddSector(Box(160, -1024, 170, 1024), {.floor = 32, .light = 255, .floor_flat = "F_022"});
  map.SetLine({400, 1024}, {400, -1024}, {.grating = "BARS"});
  Scene scene(Title::Vell, map.Build());
  // At a depth of 640 it is half as big and 20 pixels left of the middle. It covers columns 292 to
  // 307, of which 292 to 303 stick out beside the nearer block.
  scene.AddThing(640, 40).frame = 1;
  scene.AddThing(320, 0);
  scene.AddThing(320, 0).frame = 2;  // Linked last, so found first, so drawn first.
  scene.Draw();

  // The ledge's far edge is at row 217.9. The bars cover rows 182 to 194, and 208 to 220.
  EXPECT_EQ(Pixel(320, 217), kBlock);
  // The ledge's floor hides the block's feet, which would reach down to row 241.
  EXPECT_EQ(Pixel(320, 218), kBorderFlat);
  EXPECT_EQ(Pixel(320, 190), kBlock);
  // The far block is behind the grating: here it shows between two bars, and ten rows lower a bar
  // covers it.
  EXPECT_EQ(Pixel(298, 200), 112);
  EXPECT_EQ(Pixel(298, 210), kBars);
  EXPECT_EQ(Pixel(100, 190), kBars);
  EXPECT_EQ(Pixel(100, 200), kPlain);
}

TEST(View, ACompositeGratingIsSolid) {
  MapBuilder map = Room(640);
  map.SetLine({320, 1024}, {320, -1024}, {.grating = "PATCHED"});
  Scene scene(Title::Vell, map.Build());
  scene.Draw();
  // Column 360 is 40 units into a repeat, where the two patches overlap. Neither bricks nor bars
  // have the colour kPlain, so that colour would mean a hole onto the wall behind.
  for (int y = 114; y <= 241; ++y) ASSERT_NE(Pixel(360, y), kPlain) << y;
}

TEST(View, LookingUpMovesTheWorldButNotTheWeapon) {
  for (const Title title : {Title::Morvant, Title::Sarnu, Title::Quarle}) {
    Scene scene(title, Room(320, {.light = 255, .wall = "ROWS"}).Build());
    scene.HoldWeapon();
    scene.player.look_dir = 15;  // 2 * 15 * 11 / 10 rows.
    scene.Draw();
    EXPECT_EQ(Pixel(100, 114 + 33), 1);
    EXPECT_NE(Pixel(288, 199), kBlock);
    EXPECT_EQ(Pixel(288, 200), kBlock);
    EXPECT_EQ(Pixel(351, 311), kBlock);
    EXPECT_NE(Pixel(351, 312), kBlock);
  }
}

TEST(View, ASideViewTurnsAndHasNoWeapon) {
  Scene scene(Title::Vell, YardMap());
  scene.Draw();
  const auto ahead = Frame();
  scene.HoldWeapon();
  // Facing 270 with an offset of 90 makes a full turn, the same view as before. The frames match
  // only if the weapon, held since then, is left out.
  scene.StandAt(0, 0, kAngle270);
  view_angle_offset = kAngle90;
  scene.Draw();
  // The offset is a global that outlives the scene, so it goes back to 0 before another test
  // draws.
  view_angle_offset = 0;
  EXPECT_TRUE(Frame() == ahead);
}

TEST(View, EveryPixelOfTheWindowIsDrawnAndNoOther) {
  Scene scene(Title::Vell, YardMap());
  for (const auto& [blocks, detail] : {std::pair{11, 0}, {11, 1}, {8, 0}, {3, 1}}) {
    scene.Resize(blocks, detail);
    for (int step = 0; step < Scene::kYardViews; step += 50) {
      scene.WalkYard(step);
      ClearFrame(255);
      scene.Draw();
      // The yard's pictures do not use 255, so a pixel that still has it was not drawn. A hole
      // makes the count too small, and a stray pixel outside the window makes it too large.
      EXPECT_EQ(kFrameSize - std::count(frame_buffer, frame_buffer + kFrameSize, 255),
                view_window.width * view_window.height);
      EXPECT_NE(Pixel(view_window.x, view_window.y), 255);
    }
  }
}

TEST(View, HoldsAsManySeparateWallsAsFitButNotTooManyPlanes) {
  MapBuilder map = Room(640);
  // A hundred pillars, 2 wide and 4 apart; a unit is a pixel here, so no two share a column.
  for (int y = -300; y < 300; y += 6) map.AddPillar(Box(320, y, 321, y + 2), "ROWS");
  Scene scene(Title::Vell, map.Build());
  scene.Draw();
  // Counts the places where a pillar gives way to the wall behind. Each pillar has one on its
  // right; the wall left of the first pillar adds none, as the count starts from x = 1.
  int gaps = 0;
  for (int x = 1; x < kFrameWidth; ++x)
    gaps += Pixel(x, 200) == kPlain && Pixel(x - 1, 200) != kPlain;
  EXPECT_EQ(gaps, 100);

  // Floor and ceiling need a plane each, so a limit of one fails at the second.
  render_rules.max_visplanes = 1;
  EXPECT_FATAL(scene.Draw(), "R_FindPlane: no more visplanes");
}

TEST(View, FullTablesAreFatalBeforeTheyOverflow) {
  MapBuilder map = Room(640);
  map.SetLine({320, 1024}, {320, -1024}, {.grating = "BARS"});
  map.AddSector(Box(400, -1024, 420, 1024), {.floor = 8, .light = 255});
  Scene scene(Title::Vell, map.Build());
  // The grating spans the view and needs entries for each of its 640 columns, more than 1000 in
  // all.
  render_rules.max_openings = 1000;
  EXPECT_FATAL(scene.Draw(), "R_DrawPlanes: opening overflow");
  // With this limit back up, the next one is met instead. The four planes are the ceiling, the
  // step's top and the floor before and behind the step: the two floors are alike but cross the
  // same columns, so one plane cannot hold both.
  render_rules.max_openings = 65536;
  render_rules.max_visplanes = 3;
  EXPECT_FATAL(scene.Draw(), "R_DrawPlanes: visplane overflow \\(4\\)");
}

// The planes call the engine's two span drawers inline and any other through its pointer: both
// ways must draw the same spans, in high and low detail.
SpanDrawer forwarded_drawer = nullptr;
// Both variables live outside the test because a lambda that becomes a plain function pointer
// cannot capture.
int forwarded_spans = 0;

TEST(View, AGamesOwnSpanDrawerDrawsWhatTheInlineOnesDo) {
  for (const Title title : kTitles) {
    for (const int detail : {0, 1}) {
      Scene scene(title, YardMap());
      scene.Resize(11, detail);
      scene.WalkYard(17);
      ClearFrame();
      scene.Draw();
      const std::vector<uint8_t> inline_frame = Frame();

      // Taken after Resize, so it is whichever drawer the detail calls for. The wrapper is a
      // different function, which is what sends the planes through the pointer.
      forwarded_drawer = render_rules.draw_span;
      forwarded_spans = 0;
      render_rules.draw_span = [](const Span& span) {
        ++forwarded_spans;
        forwarded_drawer(span);
      };
      ClearFrame();
      scene.Draw();
      // Without this check the frames would also match if the wrapper were never called.
      EXPECT_GT(forwarded_spans, 100) << static_cast<int>(title) << " detail " << detail;
      EXPECT_EQ(Frame(), inline_frame) << static_cast<int>(title) << " detail " << detail;
    }
  }
}

TEST(View, APlaneRowBelowTheViewIsFatal) {
  Scene scene(Title::Sarnu, Room(640).Build());
  // At this size the view ends above the status bar, so the row below it still exists in the frame
  // and a stray span there would go unnoticed but for the check.
  scene.Resize(10);
  scene.Draw();
  // Drops the planes of the frame just drawn, so that the handmade one is drawn alone.
  R_ResetPlanes();
  Visplane& plane = R_ExtendPlane(R_FindPlane({0, level.sectors[0].floor_flat, 255, 0}), 5, 5);
  plane.Mark(5, view.height, view.height);
  EXPECT_FATAL(R_DrawPlanes(), "R_MapPlane: 5, 5 at " + std::to_string(view.height));
}

// The planes check their spans before drawing them inline; the drawers that a game may call
// check each span themselves.
TEST(View, TheSpanDrawersRefuseASpanOutsideTheView) {
  Scene scene(Title::Vell, Room(640).Build());
  scene.Resize(10);
  const std::array<uint8_t, kFlatSize> flat{};
  const struct {
    int y;
    int first;
    int last;
  } cases[] = {
      {3, 5, 4}, {3, -1, 4}, {3, 0, view.width}, {-1, 0, 4}, {view.height, 0, 4},
  };
  for (const SpanDrawer drawer : {R_DrawSpanPacked, R_DrawSpanFull}) {
    // The cases are an end before the start, a column off either side and a row off the top or
    // bottom. Columns and rows count from 0, so the width and the height themselves are already
    // outside.
    for (const auto& test : cases) {
      const Span span{.y = test.y,
                      .first = test.first,
                      .last = test.last,
                      .flat = flat.data(),
                      .colormap = R_Colormap(0)};
      EXPECT_FATAL(drawer(span), "R_DrawSpan: " + std::to_string(test.first) + " to " +
                                     std::to_string(test.last) + " at " + std::to_string(test.y));
    }
  }
}

TEST(View, ANodeThatNamesNoSubsectorIsFatal) {
  MapBuilder map = Room(640);
  map.AddPillar(Box(320, -10, 340, 10), "ROWS");
  Scene scene(Title::Vell, map.Build());
  ASSERT_FALSE(level.nodes.empty());
  const int count = static_cast<int>(level.subsectors.size());
  // The last node is the root, where drawing starts. Both children get the bit that marks a
  // subsector and a number one past the last, as valid ones run from 0 to count - 1. The
  // constructor has already placed the viewer by the intact tree, so Draw is the first to meet the
  // bad number.
  for (uint16_t& child : level.nodes.back().children) child = kSubsectorBit | count;
  EXPECT_FATAL(scene.Draw(), "R_Subsector: ss " + std::to_string(count) +
                                 " with numss = " + std::to_string(count));
}

TEST(View, AMissingSpriteIsFatalOrSkipped) {
  for (const Title title : {Title::Vell, Title::Morvant}) {
    Scene scene(title, Room(640).Build());
    Actor& thing = scene.AddThing(320, 0, kAbsentSprite);
    if (title == Title::Vell) {
      EXPECT_FATAL(scene.Draw(), "invalid sprite frame 3 : 0 ");
      thing.sprite = -1;
      EXPECT_FATAL(scene.Draw(), "invalid sprite number -1 ");
    } else {
      scene.HoldWeapon(kAbsentSprite);
      scene.Draw();
      // The thing and the weapon would both cover this pixel, so one look shows that neither was
      // drawn.
      EXPECT_EQ(Pixel(320, 210), kPlain);
    }
  }
}

TEST(Drawers, RunPastAColumnButNotOutOfItsBlock) {
  // Morvant's start-up loads the blending table. Over black, blending divides by 4.
  Scene scene(Title::Morvant, Room(320).Build());
  const std::vector<uint8_t> block{4, 8, 12, 16};
  const Translation same = R_MakeTranslation({});
  const Column column{.top = 197,
                      .bottom = 204,
                      .step = kFracUnit,
                      .source = {block, 1},
                      .colormap = R_Colormap(0),
                      .translation = &same};
  const std::pair<ColumnDrawer, std::vector<int>> cases[] = {
      {R_DrawColumn, {16, 16, 16, 8, 12, 16, 16, 16}},
      {R_DrawMappedColumn, {4, 4, 4, 8, 12, 16, 16, 16}},
      {R_DrawTLColumn, {4, 4, 4, 2, 3, 4, 4, 4}},
      {R_DrawMappedTLColumn, {1, 1, 1, 2, 3, 4, 4, 4}},
  };
  // Row 200 shows entry 1 of the block, so rows 197 to 199 ask for source rows -3 to -1. The plain
  // and TL drawers wrap these to 125 to 127, past the block's end, and get its last value, 16; the
  // mapped ones hold its first, 4. From row 203 on, all four hold the last.
  for (const auto& [draw, expected] : cases) {
    ClearFrame();
    draw(column);
    std::vector<int> pixels;
    for (int y = column.top; y <= column.bottom; ++y) pixels.push_back(Pixel(0, y));
    EXPECT_EQ(pixels, expected);
  }
}

TEST(Drawers, FuzzDarkensNeighboursAndSparesTheEdges) {
  Scene scene(Title::Vell, Room(320).Build());
  ClearFrame(160);
  R_DrawFuzzColumn({.x = 5, .top = 0, .bottom = 399});
  EXPECT_EQ(Pixel(5, 0), 160);
  EXPECT_EQ(Pixel(5, 399), 160);
  // Of the pattern's 50 entries 29 look down, at a pixel not yet darkened.
  int darkened_once = 0;
  // Fifty rows are one whole pattern, so the count does not depend on where it begins. The drawer
  // works downwards: an entry that looks up finds a pixel already darkened and makes it darker
  // still, 160 to 130 and then 105.
  for (int y = 100; y < 150; ++y) darkened_once += Pixel(5, y) == 160 * 26 / 32;
  EXPECT_EQ(darkened_once, 29);
}

TEST(Drawers, AColumnRepeatsAboveAndBelowItsTexture) {
  Scene scene(Title::Vell, Room(320).Build());
  std::vector<uint8_t> block(128);
  for (int i = 0; i < 128; ++i) block[i] = static_cast<uint8_t>(i + 1);
  // Row y of the column is source row (first + step * y) / 4, rounded down. A step of half a row
  // shows each pixel twice, from an even or an odd row. Short columns end at each place in the
  // blocks of rows that the drawer takes at a time.
  const struct {
    int first;
    int step;
  } cases[] = {{-13, 6}, {-3, 2}, {-1, 2}};
  for (const auto& test : cases) {
    for (const int bottom : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 260}) {
      // Drawers count from the view's centre, so adding step * centre_y makes row 0 show source
      // position first / 4.
      const Column column{.x = 3,
                          .top = 0,
                          .bottom = bottom,
                          .step = kFracUnit / 4 * test.step,
                          .middle = kFracUnit / 4 * (test.first + test.step * view.centre_y),
                          .source = {block, 0},
                          .colormap = R_Colormap(0)};
      ClearFrame();
      R_DrawColumn(column);
      for (int y = 0; y <= bottom; ++y) {
        // The shift rounds down below zero too: with first at -13, row 0 is -13 >> 2 = -4, which
        // the mask turns into source row 124, pixel 125.
        ASSERT_EQ(Pixel(3, y), ((test.first + test.step * y) >> 2 & 127) + 1)
            << bottom << ", " << y;
      }
      EXPECT_EQ(Pixel(3, bottom + 1), 0) << bottom;
    }
  }
}

// Row y of a tall sky shows pixel (y - centre + 400) / 2, rounded down; its first and last pixels
// go on beyond its ends.
TEST(Drawers, ATallSkyHoldsItsEndsAndOverlaysAllButColourZero) {
  Scene scene(Title::Morvant, Room(320).Build());
  const std::vector<uint8_t> sky{10, 20, 30, 40};
  const std::vector<uint8_t> overlay{0, 21, 0, 41};
  const auto column = [](int x) {
    std::vector<int> pixels;
    for (int y = 0; y <= 30; ++y) pixels.push_back(Pixel(x, y));
    return pixels;
  };
  const auto rows = [](std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> pixels;
    for (const auto& [count, colour] : runs) pixels.insert(pixels.end(), count, colour);
    return pixels;
  };

  ClearFrame(7);
  // Puts pixel 0 at rows 10 and 11, as (10 - 410 + 400) / 2 = 0. Rows 0 to 9 lie before it and
  // repeat it, which makes twelve rows of 10; from row 18 on the last pixel repeats.
  view.centre_y = 410;
  R_DrawTallSky({.x = 5, .top = 0, .bottom = 30}, sky);
  EXPECT_EQ(column(5), rows({{12, 10}, {2, 20}, {2, 30}, {15, 40}}));
  R_DrawTallSkyOverlay({.x = 6, .top = 0, .bottom = 30}, overlay);
  // Pixels 0 and 2 of the overlay are 0 and leave the 7 beneath, also in the rows over which pixel
  // 0 is stretched.
  EXPECT_EQ(column(6), rows({{12, 7}, {2, 21}, {2, 7}, {15, 41}}));
  R_DrawTallSky({.x = 8, .top = 15, .bottom = 30}, sky);  // From the second row of pixel 2.
  EXPECT_EQ(column(8), rows({{15, 7}, {1, 30}, {15, 40}}));

  // So far below the view that the rows wrap round: 200 - 70000 / 2 is -2,280,652,800 / 65,536,
  // which wraps to 30,736.
  view.centre_y = 70000;
  R_DrawTallSky({.x = 7, .top = 0, .bottom = 30}, sky);
  EXPECT_EQ(column(7), rows({{31, 40}}));

  // In low detail each row of the view is two rows of the frame.
  scene.Resize(11, 1);
  ClearFrame(7);
  view.centre_y = 410;
  R_DrawTallSky({.x = 5, .top = 0, .bottom = 30}, sky);
  // View column 5 is frame columns 10 and 11. The runs are twice as long, and the 31 rows end
  // half-way through view row 15.
  EXPECT_EQ(column(10), rows({{24, 10}, {4, 20}, {3, 30}}));
  EXPECT_EQ(column(11), column(10));
}

TEST(Border, BufferedOneIsRepairedAroundTheView) {
  Scene scene(Title::Vell, Room(320).Build());
  scene.Resize(3);
  R_FillBorderBackground();
  ClearFrame();
  R_RedrawViewBorder();
  // What stays 0 is the view and the status bar's 64 rows, which the border leaves alone.
  EXPECT_EQ(std::count(frame_buffer, frame_buffer + kFrameSize, 0), 192 * 96 + 640 * 64);
  // The pieces are 8 thick, which is 16 frame pixels, so the outer size is 192 + 32 by 96 + 32.
  EXPECT_EQ(std::count(frame_buffer, frame_buffer + kFrameSize, kBorderFrame),
            224 * 128 - 192 * 96);
  EXPECT_EQ(Pixel(208, 104), kBorderFrame);
  EXPECT_EQ(Pixel(639, 335), kBorderFlat);

  scene.Resize(10);
  R_FillBorderBackground();
  ClearFrame();
  R_RestoreBorderArea(0, 640);
  EXPECT_EQ(Pixel(0, 0), 0);
}

TEST(Border, PaintedOneIsServedOnRequest) {
  for (const auto& [title, top_rows] : {std::pair{Title::Morvant, 30}, {Title::Sarnu, 34}}) {
    Scene scene(title, Room(320).Build());
    scene.Resize(9);
    // Pieces are placed in units of two frame pixels and so start on even rows: Sarnu's window
    // begins at row 17, its border is laid out from 16.
    const int y = view_window.y / 2 * 2;
    // Resize alone has painted this border, as no Draw has run yet.
    EXPECT_EQ(Pixel(24, 200), kBorderFrame);

    ClearFrame();
    border_requests.top = true;
    scene.Draw();
    // A request for the top repaints the flat down to top_rows and the sides for 64 rows, two
    // 16-row pieces at double size. Below that the cleared frame stays.
    EXPECT_EQ(Pixel(0, top_rows - 1), kBorderFlat);
    EXPECT_EQ(Pixel(0, top_rows), 0);
    EXPECT_EQ(Pixel(24, y + 63), kBorderFrame);
    EXPECT_EQ(Pixel(24, y + 64), 0);

    border_requests.whole = true;
    scene.Draw();
    EXPECT_EQ(Pixel(0, 300), kBorderFlat);
    // Draw clears the requests that it has served, so a border is painted once for each request.
    EXPECT_FALSE(border_requests.whole || border_requests.top);

    // A view of full width has no border.
    for (const int blocks : {10, 11}) {
      scene.Resize(blocks);
      ClearFrame();
      R_FillViewBorder();
      R_FillTopBorder();
      EXPECT_EQ(std::count(frame_buffer, frame_buffer + kFrameSize, 0), kFrameSize);
    }
  }
}

// Vell draws the lower left corner before the right one, Morvant the right before the left.
TEST(Border, OverlappingLowerCornersShowInEachGamesOrder) {
  constexpr int kOtherCorner = 33;
  const struct {
    Title title;
    std::string prefix;
    int thickness;
    int shown;
  } tests[] = {
      {Title::Vell, "brdr_", 8, kOtherCorner},
      {Title::Morvant, "bord", 4, kBorderFrame},
  };
  for (const auto& test : tests) {
    // A right corner moved left onto the left one.
    sample::WadWriter wad = SceneWad(test.title, Room(320).Build());
    sample::Image corner(test.thickness, test.thickness, kOtherCorner);
    // The window is 96 units wide at this size; moving the right corner left by that and its own
    // thickness lands it on the left one.
    corner.left_offset = 96 + test.thickness;
    // Takes the place of the scene's own lump of that name, which was added earlier.
    wad.Add(test.prefix + "br", EncodePicture(corner));
    Scene scene(test.title, wad);
    scene.Resize(3);
    // Resize has already drawn a painted border, but a buffered one must be filled and copied to
    // the frame here.
    if (render_rules.border == BorderKind::Buffered) {
      R_FillBorderBackground();
      R_RedrawViewBorder();
    }
    const int x = view_window.x - 2 * test.thickness;
    const int y = view_window.y / 2 * 2 + view_window.height;
    EXPECT_EQ(Pixel(x, y), test.shown) << test.prefix;
  }
}

// Saved games and patch files can hold any numbers. The drawers' range checks and the sanitizers
// are the judges here.
TEST(View, AbsurdHeightsAndPlacesStayInsideTheFrame) {
  // The default seed gives the same numbers in each run, so a failure can be repeated.
  std::mt19937 random;
  const auto any = [&] { return static_cast<int32_t>(random()); };
  const auto up_to = [&](size_t count) { return static_cast<int16_t>(random() % count); };
  // Half the lengths are any 32-bit number and half are whole units from 0 to 399, so that absurd
  // and ordinary heights meet.
  const auto length = [&] { return up_to(2) ? any() : Units(up_to(400)); };
  for (const Title title : kTitles) {
    Scene scene(title, YardMap());
    scene.FillYard();
    render_rules.skip_bad_sprites = true;
    for (int frame = 0; frame < 100; ++frame) {
      // Sizes run from 0 to 12, past both ends of the allowed range.
      scene.Resize(up_to(13), title == Title::Vell && frame % 3 == 0);
      scene.WalkYard(up_to(Scene::kYardViews));
      const Vertex corner = level.vertices[up_to(level.vertices.size())];
      // The place is set without StandAt, so body.subsector remains the one that WalkYard found.
      // When the frame number divides by 4 the eye is exactly on a vertex, at no distance from the
      // walls that meet there.
      if (frame % 4 < 2) scene.body.x = frame % 4 == 0 ? corner.x : corner.x + INT32_MIN;
      if (frame % 4 < 2) scene.body.y = corner.y;
      if (frame % 3 == 0) scene.player.view_z = length();
      scene.player.look_dir = length() >> kFracBits;
      scene.player.overlays[0].y = length();

      // Changes to sectors and sides, and the added things, pile up over a title's 100 frames,
      // while WalkYard sets the eye's place and height afresh in each.
      Sector& sector = level.sectors[up_to(level.sectors.size())];
      sector.floor_height = length();
      sector.ceiling_height = length();
      sector.light = static_cast<int16_t>(any());
      level.sides[up_to(level.sides.size())].middle_texture = up_to(surfaces.texture_count());
      Actor& thing = scene.AddThing(0, 0, kTurningSprite);
      thing.flags.bits = any();
      thing.z = length();
      thing.floor_clip = length();
      scene.Draw();
    }
  }
}

// Guards against change: making the renderer faster must not move a pixel. Fuzz takes its pattern
// from where the last fuzzy column left it, so the walk starts where a program does.
TEST(View, AWalkRoundTheYardLooksAsItAlwaysHas) {
  InAFreshProcess([] {
    std::vector<uint32_t> digests;
    for (const Title title : kTitles) {
      Scene scene(title, YardMap());
      scene.FillYard();
      // Unsigned arithmetic wraps at 32 bits by definition. Multiplying before each addition makes
      // the digest depend on where a pixel is as well as on its colour.
      uint32_t digest = 0;
      for (int step = 0; step < Scene::kYardViews; step += 7) {
        // Mixes the full view with a small one and, for Vell, high detail with low. Steps of 7
        // give 35 views a title.
        scene.Resize(step % 3 ? 11 : 6, title == Title::Vell && step % 5 == 0);
        scene.WalkYard(step);
        if (title != Title::Vell) scene.player.look_dir = step % 120 - 60;
        ClearFrame();
        scene.Draw();
        for (int i = 0; i < kFrameSize; ++i) digest = digest * 31 + frame_buffer[i];
      }
      digests.push_back(digest);
    }
    EXPECT_EQ(digests, (std::vector<uint32_t>{2654935143, 839986766, 2729006550, 2418939004}));
  });
}

}  // namespace
}  // namespace tw::test
