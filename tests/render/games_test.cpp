// What each game's renderer has of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/video/v_frame.h"
#include "morvant/render/r_morvant.h"
#include "quarle/render/r_door_sounds.h"
#include "quarle/render/r_quarle.h"
#include "render/scene.h"
#include "sarnu/render/r_sarnu.h"
#include "support/engine.h"
#include "vell/render/r_vell.h"
#include "world/m_random.h"
#include "world/p_level.h"

namespace tw::test {
namespace {

using sample::Box;

// A block over a plain wall, as the two blends show it.
constexpr int kMostlyWall = (3 * kPlain + kBlock) / 4;
constexpr int kMostlyBlock = (3 * kBlock + kPlain) / 4;

TEST(Games, FlagsChooseHowAThingIsDrawn) {
  const struct {
    Title title;
    uint32_t flags;
    // Setting 0x100000 here leaves the bare wall in both games that try it, so the thing is not
    // drawn at all.
    uint32_t flags2;
    int frame;
    // Sarnu's recoloured pixels fit 10 + class * 7 + n - 1, where n is the three bits of flags
    // from bit 26 up and class 3 counts as 0. For 0x1c000000 n is 7, and class 2 gives 14 + 6 =
    // 20; for 0x8000000 n is 2, and class 3 gives 1. With no class, -1, the block keeps its
    // colour.
    int player_class;
    int pixel;
  } cases[] = {
      {Title::Vell, 0x8000000, 0, 1, 0, 0x40},
      {Title::Vell, 0x8000000, 0, 0, 0, kBlock},
      {Title::Morvant, 0x40000, 0, 0, 0, kMostlyWall},
      {Title::Morvant, 0xc000000, 0, 2, 0, 190},
      {Title::Morvant, 0xc000000, 0, 3, 0, 128},
      {Title::Morvant, 0x4040000, 0, 2, 0, (3 * kPlain + 114) / 4},
      {Title::Morvant, 0, 0x100000, 0, 0, kPlain},
      {Title::Sarnu, 0x40000, 0, 0, 0, kMostlyBlock},
      {Title::Sarnu, 0x20000, 0, 0, 0, kMostlyWall},
      {Title::Sarnu, 0x60000, 0, 0, 0, kMostlyBlock},
      {Title::Sarnu, 0x1c000000, 0, 0, 2, 10 + 20},
      {Title::Sarnu, 0x8000000, 0, 0, 3, 10 + 1},
      {Title::Sarnu, 0x8000000, 0, 0, -1, kBlock},
      {Title::Sarnu, 0x4020000, 0, 0, 1, (3 * kPlain + 10 + 7) / 4},
      {Title::Sarnu, 0, 0x100000, 0, 0, kPlain},
      {Title::Quarle, 0x40000, 0, 0, 0, kMostlyWall},
      {Title::Quarle, 0x8040000, 0, 0, 0, kMostlyBlock},
      {Title::Quarle, 0x8000000, 0, 0, 0, kPlain},
      {Title::Quarle, 0x70000000, 0, 3, 0, 144},
      {Title::Quarle, 0x18040000, 0, 3, 0, (3 * kPlain + 64) / 4},
  };
  for (const Title title : kTitles) {
    Scene scene(title, Room(640).Build());
    Actor& thing = scene.AddThing(320, 0);
    for (const auto& test : cases) {
      // One scene serves all the cases of its title. The fields below are overwritten for each
      // case, so nothing carries over from the one before.
      if (test.title != title) continue;
      thing.flags.bits = test.flags;
      thing.flags2.bits = test.flags2;
      thing.frame = test.frame;
      // The class reaches the renderer through the thing's health.
      thing.health = test.player_class;
      scene.Draw();
      // The subtraction gives the index of the case, which works because `test` is a reference
      // into the array and not a copy.
      EXPECT_EQ(Pixel(320, 200), test.pixel) << "case " << &test - cases;
    }
  }
}

TEST(Games, FeetSinkIntoLiquids) {
  for (const Title title : {Title::Morvant, Title::Sarnu, Title::Quarle}) {
    Scene scene(title, Room(640).Build());
    Actor& thing = scene.AddThing(320, 0);
    // Each game has its own way to say that feet are under: a bit in flags2, a depth in units, or
    // a bit in flags.
    if (title == Title::Morvant) thing.flags2.bits = 0x4000;
    if (title == Title::Sarnu) thing.floor_clip = 10_units;
    if (title == Title::Quarle) thing.flags.bits = 0x2000;
    scene.Draw();
    // The block fills rows 196 to 241 in all three games, so the two flags sink a thing just as
    // far as Sarnu's depth of 10 units.
    EXPECT_NE(Pixel(320, 195), kBlock);
    EXPECT_EQ(Pixel(320, 196), kBlock);
    EXPECT_EQ(Pixel(320, 241), kBlock);
    EXPECT_NE(Pixel(320, 242), kBlock);
  }
}

TEST(Games, SkiesHaveTheirOwnHorizonAndNoLight) {
  // The pixel is the sky's row + 1; row 100 of the frame is 50 of them above the horizon.
  const int expected[] = {51, 151, 151, 149 - 128 + 1};
  for (const Title title : kTitles) {
    sample::MapBuilder map = Room(640, {.light = 0, .ceiling_flat = "sky"});
    // A lower ceiling that is sky as well. Between two skies the upper wall is left out, so the
    // sky must run on without a break.
    map.AddSector(Box(320, -1024, 640, 1024), {.ceiling = 64, .ceiling_flat = "sky"});
    Scene scene(title, map.Build());
    // Neither this fixed map nor the light of 0 may change a sky pixel, or its value would no
    // longer tell its row.
    scene.player.fixed_colormap = 32;
    scene.Draw();
    // Vell's sky row here is 50, which puts the horizon at row 100; Morvant and Sarnu show row
    // 150, for a horizon at 200. Quarle's row 149 wraps in a sky of 128 rows to 21, and so reads
    // 22. The second check lies 60 frame rows lower, which is 30 rows of sky.
    EXPECT_EQ(Pixel(320, 100), expected[Number(title)]);
    EXPECT_EQ(Pixel(320, 160), expected[Number(title)] + 30);  // Where an upper wall would be.
  }
}

TEST(Games, ATallSkyEndsWithItsLastRow) {
  for (const Title title : {Title::Morvant, Title::Sarnu}) {
    Scene scene(title, Room(640, {.floor_flat = "sky"}).Build());
    // Looking down over a floor of sky brings the part below the horizon into view, as far as the
    // end of the texture. There the last row must hold, and not the first come round again.
    scene.player.look_dir = -90;
    scene.Draw();
    EXPECT_EQ(Pixel(320, 399), 250);
  }
}

TEST(Games, FloorsScrollBySpecial) {
  // At tic 10 the phases are 5 and 58. At rest the pixel is 18 across the flat and 35 + `south`
  // down, for an eye that far south. Moved along the rows, a flat runs on into its next row, and
  // from its last row into its first.
  const struct {
    Title title;
    // Specials with 0 across and 0 down must leave the floor at rest; 20 scrolls in Morvant but
    // not in Vell.
    int special;
    int across;
    int down;
    int south = 0;
  } cases[] = {
      {Title::Vell, 20, 0, 0},     {Title::Morvant, 20, 58, 0}, {Title::Morvant, 24, 32, 0},
      {Title::Morvant, 4, 16, 0},  {Title::Morvant, 25, 0, 0},  {Title::Morvant, 20, 58, 0, 28},
      {Title::Sarnu, 201, 0, 5},   {Title::Sarnu, 205, 52, 0},  {Title::Sarnu, 207, 0, 58},
      {Title::Sarnu, 212, 20, 0},  {Title::Sarnu, 213, 5, 5},   {Title::Sarnu, 216, 58, 5},
      {Title::Sarnu, 219, 58, 58}, {Title::Sarnu, 224, 20, 40}, {Title::Sarnu, 225, 0, 0},
  };
  for (const auto& test : cases) {
    Scene scene(test.title, Room(640, {.light = 255, .special = test.special}).Build());
    scene.StandAt(0, -test.south, 0);
    // Half of 10 is the phase 5, and 63 - 5 is the phase 58.
    level.time = 10;
    // An index into the 64 by 64 flat, so that a carry across runs into the next row. Morvant's 20
    // gives 35 * 64 + 18 + 58 = 2316, which is column 12 of row 36. From 28 further south it gives
    // 4108, column 12 of row 64, which wraps to row 0.
    const int spot = (35 + test.south + test.down) * 64 + 18 + test.across;
    level.sectors[0].floor_flat = 0;
    scene.Draw();
    EXPECT_EQ(Pixel(400, 290), spot % 64 + 1) << test.special;
    // Flat 0 shows its column + 1 and flat 1 its row + 1, so the two draws together pin down the
    // exact spot.
    level.sectors[0].floor_flat = 1;
    scene.Draw();
    EXPECT_EQ(Pixel(400, 290), spot / 64 % 64 + 1) << test.special;
  }
}

TEST(Vell, TheWeaponTurnsFuzzyWithInvisibility) {
  Scene scene(Title::Vell, Room(320).Build());
  scene.HoldWeapon();
  // The cases fit a weapon that is fuzzy above 128 tics and then blinks with the bit of value 8,
  // which is set in 8 but clear in 128 and 7.
  for (const auto& [tics, fuzzy] : {std::pair{129, true}, {128, false}, {8, true}, {7, false}}) {
    vell::R_DrawPlayerView(scene.player, scene.body, tics);
    EXPECT_EQ(Pixel(320, 199) != kBlock, fuzzy);  // Held half a unit higher than in other games.
    EXPECT_EQ(Pixel(320, 198), kPlain);
  }
}

TEST(Morvant, WeaponsDropAtFullSizeAndAChickenPecks) {
  Scene scene(Title::Morvant, Room(320).Build());
  scene.HoldWeapon();
  morvant::R_DrawPlayerView(scene.player, scene.body, {.invisibility = 200, .ready_weapon = 1});
  EXPECT_EQ(Pixel(320, 209), kPlain);
  EXPECT_EQ(Pixel(320, 210), kMostlyWall);

  // At rest the wall's top is 86.5 rows above the horizon at 200, just under row 113, so row 111
  // looks over it. A peck of 12 brings the eye from 320 to 308 units away, and the top rises past
  // row 111.
  EXPECT_NE(Pixel(100, 111), kPlain);
  morvant::R_DrawPlayerView(scene.player, scene.body, {.morphed = true, .peck = 12});
  EXPECT_EQ(Pixel(100, 111), kPlain);  // 86.5 * 320 / 308 above the horizon.

  // Changed back in the middle of a peck, a player keeps what is left of it, but the eye is home.
  morvant::R_DrawPlayerView(scene.player, scene.body, {.peck = 12});
  EXPECT_NE(Pixel(100, 111), kPlain);
}

TEST(Sarnu, TheSecondSkyShowsThroughTheFirstAndUnderSpecial200) {
  Scene scene(Title::Sarnu,
              Room(640, {.special = 200, .floor_flat = "sky", .ceiling_flat = "sky"}).Build());
  // Now the clouds come first. The ceiling shows the first sky, with a 0 at this row, while the
  // floor, under special 200, shows the second: 60 frame rows below the horizon is sky row 230, so
  // 231.
  std::swap(sarnu::skies.first, sarnu::skies.second);
  scene.Draw();
  EXPECT_EQ(Pixel(320, 100), 0);
  EXPECT_EQ(Pixel(320, 260), 231);

  // When doubled, a 0 in the first sky lets the second through. Row 100, which was 0 above, now
  // shows sky row 150 as 151, while row 99 keeps its cloud.
  sarnu::skies.doubled = true;
  scene.Draw();
  EXPECT_EQ(Pixel(320, 99), kClouds);
  EXPECT_EQ(Pixel(320, 100), 151);

  // Replaces both skies and turns doubling off again. The tiny turn of the view is too small to
  // reach another column, so the pixel shows the offset: column 9, counted from 1.
  sarnu::skies = {.first = {.texture = R_TextureNumForName("COLUMNS"), .offset = 9_units}};
  scene.StandAt(0, 0, kAngle45 / 256);
  scene.Draw();
  EXPECT_EQ(Pixel(320, 100), 10);
}

TEST(Sarnu, PolyobjectsStandBeforeTheirSubsector) {
  Scene scene(Title::Sarnu, Room(640).Build());
  Vertex left{320_units, 32_units};
  Vertex right{320_units, -32_units};
  Line line;
  Side side{.middle_texture = static_cast<int16_t>(R_TextureNumForName("ROWS"))};
  // The seg runs from y = 32 down to y = -32, and its angle has to agree with that direction.
  Seg seg{.v1 = &left, .v2 = &right, .angle = kAngle270, .side = &side, .line = &line};
  PolyobjectShape shape{{&seg}};
  // The subsector holds a bare pointer, so the shape and all that it points to must live until the
  // scene is drawn.
  scene.body.subsector->polyobject = &shape;
  scene.Draw();
  EXPECT_EQ(Pixel(320, 200), 87);
  // At 320 units the seg reaches 32 columns either side of the middle, so column 360 is past its
  // edge and shows the far wall.
  EXPECT_EQ(Pixel(360, 200), kPlain);
}

TEST(Sarnu, FogTakesTheGlowFromBrightFrames) {
  sample::WadWriter wad = SceneWad(Title::Sarnu, Room(640, {.light = 128}).Build());
  // A copy under another name: the tables are equal, so any difference in the pixel comes from
  // which lump is chosen. Going back to COLORMAP must bring the glow back.
  wad.Add("FOGMAP", *wad.Find("COLORMAP"));
  Scene scene(Title::Sarnu, wad);
  scene.AddThing(300, 0).frame = kFrameBright;
  for (const auto& [table, pixel] : {std::pair{"FOGMAP", kBlock / 4}, {"COLORMAP", kBlock}}) {
    sarnu::R_SetFadeTable(W_GetNumForName(table));
    scene.Draw();
    EXPECT_EQ(Pixel(320, 200), pixel);
  }
}

TEST(Sarnu, AQuakeHidesTheBodyWithoutTouchingIt) {
  Scene scene(Title::Sarnu, Room(640).Build());
  // Stands where the eye is. A quake shifts the view, and without hiding, the player's own body
  // could come into the picture.
  Actor& body = scene.AddThing(0, 0);
  for (int frame = 0; frame < 8; ++frame) {
    const uint8_t draws = random_streams.other_index;
    body.flags2.Set(ActorFlag2::NotDrawn, frame == 7);
    sarnu::R_DrawPlayerView(scene.player, body, {.quake = 9, .paused = frame == 0});
    // A quake takes two random numbers a frame, and none while paused. The cast keeps the
    // difference right when the byte index wraps.
    EXPECT_EQ(static_cast<uint8_t>(random_streams.other_index - draws), frame == 0 ? 0 : 2);
    EXPECT_EQ(std::count(frame_buffer, frame_buffer + kFrameSize, kBlock), 0);
  }
  // Frame 7 began with the body already marked, and drawing must not clear a mark that it did not
  // set.
  EXPECT_TRUE(body.flags2.Has(ActorFlag2::NotDrawn));
}

TEST(Sarnu, WeaponsDropByClassAndFadeWithInvulnerability) {
  Scene scene(Title::Sarnu, Room(160).Build());
  scene.HoldWeapon();
  // Must not fade the weapon: the case of class 3, with no invulnerability, still expects a solid
  // block.
  scene.body.flags.Set(ActorFlag::PartlyInvisible);
  const struct {
    sarnu::Viewer viewer;
    int top;
    int pixel;
  } cases[] = {
      {{.player_class = 0, .ready_weapon = 1, .invulnerability = 200}, 176, kBlock},
      {{.player_class = 3}, 200, kBlock},
      {{.player_class = 1, .ready_weapon = 3, .invulnerability = 200}, 200, kMostlyWall},
      {{.player_class = 1, .ready_weapon = 3, .invulnerability = 8}, 200, kMostlyBlock},
      {{.player_class = 1, .ready_weapon = 3, .invulnerability = 7}, 200, kBlock},
  };
  for (const auto& test : cases) {
    sarnu::R_DrawPlayerView(scene.player, scene.body, test.viewer);
    // Plain wall just above and the weapon just below fix its top edge to the row. Class 0 stays
    // solid at 200 tics of invulnerability, where class 1 fades.
    EXPECT_EQ(Pixel(320, test.top - 1), kPlain);
    EXPECT_EQ(Pixel(320, test.top), test.pixel);
  }
}

TEST(Quarle, LineFlagsMakeGratingsTranslucent) {
  // 0x1800 is 0x0800 with one more bit, and that bit turns the blend round in favour of the bars.
  for (const auto& [flags, pixel] : {std::pair{0, kBars},
                                     {0x0800, (3 * kPlain + kBars) / 4},
                                     {0x1800, (3 * kBars + kPlain) / 4}}) {
    sample::MapBuilder map = Room(640);
    map.SetLine({320, 1024}, {320, -1024}, {.flags = flags, .grating = "BARS"});
    Scene scene(Title::Quarle, map.Build());
    scene.Draw();
    EXPECT_EQ(Pixel(320, 185), pixel);
  }
}

TEST(Quarle, TheFirstDoorFaceChoosesTheSounds) {
  const std::pair<std::string, quarle::DoorSounds> cases[] = {
      {"DORML01", {26, 27}}, {"DORMS01", {28, 29}}, {"DORWL01", {30, 30}},
      {"DORWS01", {31, 31}}, {"DORWX01", {28, 29}}, {"DORTRK", {32, 32}},
  };
  for (const auto& [name, sounds] : cases) {
    sample::WadWriter wad;
    wad.Add("PWALL", EncodePicture(sample::Image(64, 128, 1)));
    const sample::TextureDef faces[] = {{name, 64, 128, {{"PWALL"}}},
                                        {"DORS01", 64, 128, {{"PWALL"}}}};
    AddTextureLumps(wad, faces, sample::TextureFormat::Short);
    const TempFolder folder;
    LoadWad(folder.Write("doors.wad", wad.Encode()));
    // Must be set before R_InitTextures, which would otherwise read the short records written
    // above as full ones.
    render_rules.short_texture_records = true;
    R_InitTextures();

    // Texture numbers follow the order of the list, so 0 is the face under test and 1 is DORS01.
    Side first{.upper_texture = 0};
    Side second{.upper_texture = 1};
    Line lines[] = {{.flags = LineFlag::TwoSided},
                    {.flags = LineFlag::TwoSided, .back_side = &first},
                    {.flags = LineFlag::TwoSided, .back_side = &second}};
    // The line with no back side is passed over, the next one decides, and the DORS01 behind it
    // must not change the choice.
    EXPECT_EQ(quarle::R_ChooseDoorSounds({.lines = {&lines[0], &lines[1], &lines[2]}}), sounds);
  }
}

TEST(Games, StartUpReportsItsProgress) {
  // The scene has 9 textures and 10 sprite lumps.
  static int steps;
  static int total;
  // Without captures, so that it can serve as a plain callback; that is why the counters are
  // static.
  const auto step = [] { ++steps; };
  const auto printed_by = [](Title title, auto start) {
    const TempFolder folder;
    LoadWad(folder.Write("scene.wad", SceneWad(title, Room(64).Build()).Encode()));
    // Reset here, and the output captured only once the lumps are loaded, so that both belong to
    // the one start-up call.
    steps = 0;
    testing::internal::CaptureStdout();
    start();
    return testing::internal::GetCapturedStdout();
  };
  EXPECT_EQ(printed_by(Title::Vell, [] { vell::R_Init(10, 0, true); }), std::string(11, '.'));

  const morvant::RenderStartup screen{.set_total = [](int n) { total = n; }, .step = step};
  EXPECT_EQ(printed_by(Title::Morvant, [&] { morvant::R_Init(10, true, screen); }),
            std::string(9, '.'));
  EXPECT_EQ(total, 11 + 9 + 7);
  // A step for each of the 9 textures and 10 sprite lumps and two single ones make 21 of the 27
  // announced, so the bar is not yet full when R_Init returns.
  EXPECT_EQ(steps, 9 + 1 + 10 + 1);

  EXPECT_EQ(printed_by(Title::Sarnu, [&] { sarnu::R_Init({.step_progress = step}); }), "");
  EXPECT_EQ(steps, 2);

  EXPECT_EQ(printed_by(Title::Quarle, [&] { quarle::R_Init({.notch = step}); }), "");
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(printed_by(Title::Quarle, [&] { quarle::R_Init({.developer = true, .notch = step}); }),
            std::string(11, '.'));
  // For a developer the dots take the place of the notches, of which one remains.
  EXPECT_EQ(steps, 1);
}

TEST(Quarle, TheWeaponFlipsFadesAndInverts) {
  Scene scene(Title::Quarle, Room(320).Build());
  const auto pixel = [&](int invisibility, bool flip) {
    quarle::R_DrawPlayerView(scene.player, scene.body, invisibility, flip);
    // Left of the middle, so that a mirrored sprite shows another of its columns here.
    return Pixel(290, 210);
  };
  scene.HoldWeapon(kTurningSprite);
  EXPECT_EQ(pixel(0, false), 20);
  EXPECT_EQ(pixel(0, true), 21);
  scene.HoldWeapon();
  EXPECT_EQ(pixel(12, false), kMostlyWall);
  EXPECT_EQ(pixel(4, false), kMostlyBlock);
  // On a thing in Quarle this bit alone leaves nothing to see, but on the player's body it turns
  // the weapon to its inverse.
  scene.body.flags.bits = 0x8000000;
  EXPECT_EQ(pixel(0, false), 255 - kBlock);
}

}  // namespace
}  // namespace tw::test
