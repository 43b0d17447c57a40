/*
 * Checks how ANIMDEFS text becomes blocks of frames, how those frames replace flats tic by tic,
 * how walls and skies scroll, and how lightning lights the sectors under the sky. The parsing
 * tests go through ReadAnimDefs, which fills the global surface tables and needs no map; the
 * others start a yard map and step it with RunTics. Where chance decides a result, a test saves
 * random_streams, draws the numbers itself and puts the streams back, so that the tested code
 * draws the same ones.
 */
#include "sarnu/level/specials/p_surface_anims.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sarnu/level/specials/p_special_names.h"
#include "sarnu/render/r_sarnu.h"
#include "sector_world.h"
#include "support/engine.h"
#include "world/m_random.h"
#include "world/p_surfaces.h"

namespace tw::sarnu {
namespace {

using test::RunTics;
using test::Start;
using test::Yard;
using test::YardMap;

// Flats F_A at 2 and F_LAST at 5 of 6; textures T_A at 1 of 4.
void ReadAnimDefs(std::string_view text) {
  // The lump, the lookups and the tables must all be in place before P_InitFTAnims at the end,
  // which parses the text and resolves its names through them.
  tw::test::LoadLumps({tw::test::TextLump("ANIMDEFS", text)});
  // Static, because the lambdas below capture nothing and stay in the global hooks after this
  // function has returned. With std::less<> the maps can be searched by string_view without
  // building a string.
  static const std::map<std::string, int32_t, std::less<>> kFlats = {{"F_A", 2}, {"F_LAST", 5}};
  static const std::map<std::string, int32_t, std::less<>> kTextures = {{"T_A", 1}};
  surfaces.find_flat = [](std::string_view name) -> int32_t {
    const auto found = kFlats.find(name);
    return found == kFlats.end() ? -1 : found->second;
  };
  surfaces.find_texture = [](std::string_view name) -> int32_t {
    const auto found = kTextures.find(name);
    return found == kTextures.end() ? -1 : found->second;
  };
  // Identity tables: each picture shows as itself until an animation puts another in its slot.
  surfaces.flat_translation = {0, 1, 2, 3, 4, 5};
  surfaces.texture_translation = {0, 1, 2, 3};
  surfaces.texture_heights.assign(4, 128_units);
  P_InitFTAnims();
}

TEST(SarnuSurfaceAnims, ReadsBlocksOfFrames) {
  // Keywords match in any case, and pictures count from 1 at the named one: F_A is flat 2, so its
  // pic 2 is flat 3.
  ReadAnimDefs(
      "flat F_A pic 1 tics 3 PIC 2 rand 5 10\n"
      "; a texture that this data set lacks takes no slot\n"
      "texture T_MISSING pic 1 tics 2 pic 9 tics 2\n"
      "Texture T_A pic 3 tics 4 pic 1 tics 256 pic 2 rand 5 4\n");
  const std::span<const SurfaceAnim> anims = P_SurfaceAnims();
  ASSERT_EQ(anims.size(), 2u);
  EXPECT_EQ(anims[0].type, SurfaceType::Flat);
  EXPECT_EQ(anims[0].base, 2);
  // Both first and last are inclusive indexes into one frame array shared by all blocks. The
  // texture block follows at 2, so the skipped block left no gap in it.
  EXPECT_EQ(anims[0].first, 0);
  EXPECT_EQ(anims[0].last, 1);
  EXPECT_EQ(anims[0].current, 1);  // The first frame shows on the first tic.
  // Standing on the last frame with one tic left, the block wraps around to its first frame in the
  // first update.
  EXPECT_EQ(anims[0].countdown, 1);
  EXPECT_EQ(anims[1].type, SurfaceType::Texture);
  EXPECT_EQ(anims[1].first, 2);
  EXPECT_EQ(anims[1].last, 4);
  const std::span<const AnimFrame> frames = P_AnimFrames();
  ASSERT_EQ(frames.size(), 5u);
  // A fixed duration is stored as it is. A random one holds its minimum from bit 16 up and its
  // range from bit 8 up: "rand 5 10" has a range of 10 - 5 + 1 = 6, while "rand 5 4" has 4 - 5 + 1
  // = 0 and leaves only 5 << 16.
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {2, 3}, {3, (5 << 16) + (6 << 8)}, {3, 4}, {1, 256}, {2, 5 << 16}};
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].picture, expected[i].first) << i;
    EXPECT_EQ(frames[i].duration, expected[i].second) << i;
  }
}

TEST(SarnuSurfaceAnims, BadDefinitionsAreFatal) {
  const struct {
    // A string and not a pointer, since some cases build their text in a lambda whose local is
    // gone when it returns.
    std::string text;
    const char* message;
  } cases[] = {
      {"flat F_A pic 1 tics 3", "P_InitFTAnims: AnimDef has framecount < 2."},
      {"sprite F_A pic 1 tics 3", "Script error, \"ANIMDEFS\" line 1: Bad syntax."},
      {"flat F_A pic 1 wait 3", "Script error, \"ANIMDEFS\" line 1: Bad syntax."},
      {"flat F_A pic 1 tics", "Missing integer."},
      // Beyond the last flat, or before the first picture.
      {"flat F_LAST pic 1 tics 3 pic 2 tics 3", "line 1: Picture out of range."},
      {"texture T_A pic 1 tics 3\npic -1 tics 3", "line 2: Picture out of range."},
      {[] {
         std::string blocks;
         for (int i = 0; i < 21; ++i) blocks += "flat F_A pic 1 tics 1 pic 2 tics 1\n";
         return blocks;
       }(),
       "P_InitFTAnims: too many AnimDefs."},
      // Any word after the twentieth block, before it is known to begin one.
      {[] {
         std::string blocks;
         for (int i = 0; i < 20; ++i) blocks += "flat F_A pic 1 tics 1 pic 2 tics 1\n";
         return blocks + "sprite";
       }(),
       "P_InitFTAnims: too many AnimDefs."},
      {[] {
         std::string blocks = "flat F_A";
         for (int i = 0; i < 97; ++i) blocks += " pic 1 tics 1";
         return blocks;
       }(),
       "P_InitFTAnims: too many FrameDefs."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_FATAL(ReadAnimDefs(c.text), c.message);
  }
  // Frames of a skipped block count toward no limit, and are not checked.
  std::string skipped = "texture T_MISSING";
  // Two hundred frames are more than the 97 that fail above, and picture 99 lies far beyond the
  // four textures.
  for (int i = 0; i < 200; ++i) skipped += " pic 99 tics 1";
  ReadAnimDefs(skipped);
  EXPECT_TRUE(P_SurfaceAnims().empty());
}

TEST(SarnuSurfaceAnims, FramesTakeTheirTurns) {
  ReadAnimDefs("flat F_A pic 1 tics 3 pic 2 rand 5 10 pic 3 rand 7 6");
  std::vector<int32_t> shown;
  std::vector<int32_t> changes;  // The tics on which a new frame showed.
  // No picture has the number -1, so the first tic always counts as a change.
  int32_t last = -1;
  for (int tic = 0; tic < 200; ++tic) {
    P_UpdateSurfaceAnims();
    // Slot 2 is F_A itself; its entry is the flat now shown in its place.
    if (surfaces.flat_translation[2] != last) {
      last = surfaces.flat_translation[2];
      shown.push_back(last);
      changes.push_back(tic);
    }
  }
  // A round takes at most 3 + 10 + 7 = 20 tics, so 200 tics leave plenty of changes to look at.
  ASSERT_GE(shown.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(shown[i], 2 + int32_t(i % 3)) << i;
  EXPECT_EQ(changes[0], 0);
  EXPECT_EQ(changes[1], 3);
  // "rand 5 10" lasts 5 to 10 tics; a range of 0 ("rand 7 6") counts as 1, which is always 7.
  for (size_t i = 1; i + 1 < changes.size(); ++i) {
    // The first frame was checked above, and the last one is left out because the end of the run
    // cuts it short.
    const int32_t lasted = changes[i + 1] - changes[i];
    if (shown[i] == 3) {
      EXPECT_GE(lasted, 5);
      EXPECT_LE(lasted, 10);
    } else if (shown[i] == 4) {
      EXPECT_EQ(lasted, 7);
    } else {
      EXPECT_EQ(lasted, 3);
    }
  }
}

TEST(SarnuSurfaceAnims, ScrollingWallsAndSkies) {
  Start(YardMap());
  std::vector<Line*> lines;
  for (Line* line : Yard().lines) {
    if (line->front_side) lines.push_back(line);
  }
  ASSERT_GE(lines.size(), 4u);
  // Speeds are in 64ths of a unit a tic: 64 moves 1 unit a tic and so 2 in two tics, 16 moves a
  // quarter and so half a unit. Left and up raise the offset, right and down lower it.
  const struct {
    Special special;
    uint8_t speed;
    Fixed dx, dy;  // After two tics.
  } cases[] = {
      {Special::ScrollLeft, 64, 2_units, 0},
      {Special::ScrollRight, 32, -1_units, 0},
      {Special::ScrollUp, 16, 0, kFracUnit / 2},
      {Special::ScrollDown, 128, 0, -4_units},
  };
  std::vector<Side> before;
  for (size_t i = 0; i < 4; ++i) {
    lines[i]->special = static_cast<int16_t>(cases[i].special);
    lines[i]->args[0] = cases[i].speed;
    // Copies, so that the checks measure the change whatever offsets the map began with.
    before.push_back(*lines[i]->front_side);
  }
  // The specials were set by hand after Start, so the lines are collected here, before the first
  // tic.
  P_CollectScrollingLines();
  skies.first = {.scroll_speed = 3};
  skies.second = {.scroll_speed = -1};
  RunTics(2);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->front_side->x_offset - before[i].x_offset, cases[i].dx) << i;
    EXPECT_EQ(lines[i]->front_side->y_offset - before[i].y_offset, cases[i].dy) << i;
  }
  EXPECT_EQ(skies.first.offset, 6);
  EXPECT_EQ(skies.second.offset, -2);
  // A line whose special a script has changed stops.
  lines[0]->special = 0;
  RunTics(1);
  EXPECT_EQ(lines[0]->front_side->x_offset - before[0].x_offset, 2_units);
}

const MapInfoEntry kStormy{.sky1 = {.texture = 3}, .sky2 = {.texture = 4}, .lightning = true};

// The yard under the sky at 100, east at 100 with the bright lightning special, north at 100 with
// the dim one; the hall at 100 too, indoors.
void StartStorm() {
  sample::MapBuilder map = YardMap({.light = 100, .ceiling_flat = "F_SKY1"});
  map.sector(0).light = 100;
  map.sector(2).light = 100;
  map.sector(2).special = 198;
  map.sector(3).light = 160;
  map.sector(3).special = 199;
  Start(map);
  // Matches sky1 of kStormy, so that the change to sky2 and back can be seen.
  skies.first.texture = 3;
}

TEST(SarnuSurfaceAnims, LightningFlashesTheSkySectors) {
  StartStorm();
  const RandomStreams before = random_streams;
  const int32_t first = P_GameRandom();
  random_streams = before;
  P_SetupLightning(kStormy);
  EXPECT_TRUE(lightning.active);
  // A draw of 20 gives (4 + 5) * 35 = 315 tics.
  EXPECT_EQ(lightning.next_flash, ((first & 15) + 5) * 35);

  P_TriggerLightning();
  // Saved after the trigger, because the flash makes its draws in the tic that follows.
  const RandomStreams at_flash = random_streams;
  std::vector<int32_t> r(6);
  for (int32_t& draw : r) draw = P_GameRandom();
  random_streams = at_flash;
  test::heard.clear();
  RunTics(1);
  // A flash lasts 8 to 15 tics at a light of 200 to 231. Plain sky sectors take that light in
  // full; the two specials add 64 or 32 to their own, with the flash as the upper limit.
  const int tics = (r[0] & 7) + 8;
  const int flash = 200 + (r[1] & 31);
  EXPECT_EQ(Yard().light, flash);
  EXPECT_EQ(level.sectors[2].light, std::min(100 + 64, flash));
  EXPECT_EQ(level.sectors[3].light, std::min(160 + 32, flash));
  EXPECT_EQ(level.sectors[0].light, 100);
  EXPECT_EQ(skies.first.texture, 4);
  EXPECT_EQ(test::heard, std::vector<std::string>{"sound 55"});
  // A draw below 50 brings the next flash after 16 to 31 tics. Otherwise r[3] picks between a long
  // wait of 175 to 700 tics and a shorter one of 70 to 315.
  const int next = r[2] < 50     ? (r[3] & 15) + 16
                   : r[3] >= 128 ? ((r[4] & 15) + 5) * 35
                                 : ((r[4] & 7) + 2) * 35;
  EXPECT_EQ(lightning.next_flash, next);

  // It fades by 4 a tic while more than 4 above the saved level, then all is as it was.
  RunTics(1);
  EXPECT_EQ(Yard().light, flash - 4);
  // This completes the flash. Even after 15 tics a light of 200 has only faded to 200 - 14 * 4 =
  // 144, so the return to 100 comes from the saved level and not from the fade.
  RunTics(tics - 2);
  EXPECT_GT(Yard().light, 100);
  EXPECT_EQ(skies.first.texture, 4);
  RunTics(1);
  EXPECT_EQ(Yard().light, 100);
  EXPECT_EQ(level.sectors[2].light, 100);
  EXPECT_EQ(level.sectors[3].light, 160);
  EXPECT_EQ(skies.first.texture, 3);
  // The wait for the next flash stands still during this one and starts to run in the tic after
  // the restore.
  EXPECT_EQ(lightning.next_flash, next);
  RunTics(1);
  EXPECT_EQ(lightning.next_flash, next - 1);
}

TEST(SarnuSurfaceAnims, AFlashRestoresSectorsThatGotTheSkyLater) {
  StartStorm();
  P_SetupLightning(kStormy);
  // As a script may give more sectors the sky: every one is lit and restored.
  for (Sector& sector : level.sectors)
    sector.ceiling_flat = static_cast<int16_t>(surfaces.sky_flat);
  // Unlike the other levels, so that a sector given another one's saved light would show.
  level.sectors[0].light = 20;
  P_TriggerLightning();
  RunTics(1);
  EXPECT_GE(level.sectors[0].light, 200);
  // The longest flash is restored in its 16th tic, so 17 in all are enough for any draw.
  RunTics(16);
  EXPECT_EQ(level.sectors[0].light, 20);
  EXPECT_EQ(Yard().light, 100);
}

TEST(SarnuSurfaceAnims, NoLightningWithoutTheFlagOrASkySector) {
  StartStorm();
  P_SetupLightning({.sky1 = {.texture = 3}, .sky2 = {.texture = 4}});
  P_TriggerLightning();
  RunTics(300);
  EXPECT_FALSE(lightning.active);
  EXPECT_EQ(Yard().light, 100);
  EXPECT_EQ(skies.first.texture, 3);

  // Now the flag is set, but no sector has the sky for a ceiling.
  Start(YardMap({.light = 100}));
  P_SetupLightning(kStormy);
  EXPECT_FALSE(lightning.active);
}

}  // namespace
}  // namespace tw::sarnu
