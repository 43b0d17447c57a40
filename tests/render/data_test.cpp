// Textures, flats, colour maps and sprite definitions, from sound and from damaged lumps.
#include <gtest/gtest.h>

#include "render/r_flats.h"
#include "render/r_sprite_defs.h"
#include "render/r_textures.h"
#include "render/scene.h"
#include "support/engine.h"
#include "support/fresh_start.h"
#include "world/p_surfaces.h"

namespace tw::test {
namespace {

// The data is read under no game's rules, whichever game's views the test before drew.
const FreshStart kNoGamesRules([] { render_rules = {}; });

using sample::Image;
using sample::WadWriter;

void Load(const WadWriter& wad) {
  const TempFolder folder;
  LoadWad(folder.Write("data.wad", wad.Encode()));
}

// RAMP is 8 by 8, with 10 * (x + 1) + y; DOT is 2 by 2, all 7.
WadWriter TextureWad(const std::vector<sample::TextureDef>& textures,
                     const std::vector<sample::TextureDef>& more = {}) {
  Image ramp(8, 8);
  for (int i = 0; i < 64; ++i) ramp.at(i / 8, i % 8) = 10 * (i / 8 + 1) + i % 8;
  WadWriter wad;
  wad.Add("RAMP", EncodePicture(ramp));
  wad.Add("DOT", EncodePicture(Image(2, 2, 7)));
  AddTextureLumps(wad, textures, sample::TextureFormat::Full, more);
  return wad;
}

using ColumnLookup = ColumnPixels (*)(int texture, int x);

// The two ways to a column: one at a time, and through the lookup that a wall keeps for its tiers,
// which finds a picture that is in the zone by itself and asks for anything else.
constexpr ColumnLookup kLookups[] = {
    R_TextureColumn,
    [](int texture, int x) { return TextureColumns(texture)[x]; },
};

std::vector<int> ColumnOf(int texture, int x, int rows, ColumnLookup lookup = R_TextureColumn) {
  const ColumnPixels column = lookup(texture, x);
  const Bytes pixels = R_ColumnRows(column, rows);
  return {pixels.begin(), pixels.end()};
}

TEST(Textures, AreNumberedAcrossBothListsAndFoundByFirstName) {
  Load(TextureWad({{"FIRST", 8, 8, {{"RAMP"}}}, {"EIGHTLET", 8, 8, {{"RAMP"}}}},
                  {{"EIGHTLET", 8, 6, {{"RAMP"}}}, {"LAST", 8, 4, {{"RAMP"}}}}));
  R_InitTextures();
  EXPECT_EQ(R_TextureNumForName("eightletters"), 1);
  EXPECT_EQ(R_TextureNumForName("LAST"), 3);
  EXPECT_EQ(surfaces.texture_heights[3], 4_units);
  EXPECT_EQ(R_TextureNumForName("-LAST"), 0);
  EXPECT_EQ(R_TextureNumIfPresent("LAS"), -1);
  EXPECT_FATAL(R_TextureNumForName("LAS"), "R_TextureNumForName: LAS not found");
  EXPECT_FATAL(R_TextureNumForName("NINELETTERS"), "R_TextureNumForName: NINELETTERS not found");
}

TEST(Textures, ComposeOnlyTheColumnsThatPicturesShare) {
  // Twelve columns repeat after eight. Nothing covers columns 6 and up of MIX, nor 2 and 3 of GAP,
  // where the search for shared columns ends: GAP's column 4 is the last picture's alone.
  Load(
      TextureWad({{"MIX", 12, 6, {{"RAMP", -2, -3}, {"DOT", 1, 1}, {"DOT", 2, 5}}},
                  {"GAP", 8, 4, {{"RAMP", -6, 0}, {"DOT", 0, 1}, {"RAMP", 4, 0}, {"DOT", 4, 1}}}}));
  testing::internal::CaptureStdout();
  R_InitTextures();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "R_GenerateLookup: column without a patch (MIX)\n"
            "R_GenerateLookup: column without a patch (GAP)\n");

  // Each lookup starts with nothing in the cache, and so meets a picture that is not there yet.
  using Rows = std::vector<int>;
  for (const ColumnLookup lookup : kLookups) {
    Z_FreeTagRange(ZT_CACHE, ZT_CACHE);
    for (int purges = 0; purges < 2; ++purges) {
      EXPECT_EQ(ColumnOf(0, 0, 6, lookup), (Rows{30, 31, 32, 33, 34, 35}));  // Not moved up.
      EXPECT_EQ(ColumnOf(0, 1, 6, lookup), (Rows{40, 7, 7, 43, 44, 0}));     // Cut, not skipped.
      EXPECT_EQ(ColumnOf(0, 3, 6, lookup), (Rows{60, 61, 62, 63, 64, 7}));
      EXPECT_EQ(ColumnOf(0, 7, 6, lookup), Rows(6, 0));
      EXPECT_EQ(ColumnOf(0, 9, 6, lookup), ColumnOf(0, 1, 6, lookup));
      EXPECT_EQ(ColumnOf(1, 0, 4, lookup), (Rows{70, 7, 7, 73}));
      EXPECT_EQ(ColumnOf(1, 2, 4, lookup), Rows(4, 0));
      EXPECT_FALSE(R_IsCompositeColumn(1, 4));
      EXPECT_EQ(ColumnOf(1, 4, 2, lookup), (Rows{7, 7}));
      EXPECT_EQ(ColumnOf(1, 6, 4, lookup), (Rows{30, 31, 32, 33}));
      Z_FreeTagRange(ZT_CACHE, ZT_CACHE);
    }
  }
  // Gratings ask the lookup whether a column is plain pixels, repeats included.
  for (const int texture : {0, 1}) {
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(TextureColumns(texture).IsComposite(x), R_IsCompositeColumn(texture, x))
          << texture << ", " << x;
    }
  }
}

TEST(Textures, DamagedLumpsAreFatal) {
  // TEXTURE1 holds a count, an offset, and a record of 22 + 10 bytes.
  const struct {
    const char* lump;
    size_t offset;
    uint8_t value;
    const char* message;
  } cases[] = {
      {"PNAMES", 0, 2, "bad texture directory"},
      {"PNAMES", 4, 'X', "Missing patch in texture ONE"},
      {"TEXTURE1", 3, 0x80, "bad texture directory"},       // Count.
      {"TEXTURE1", 4, 39, "bad texture directory"},         // Offset.
      {"TEXTURE1", 8 + 13, 0x80, "bad texture directory"},  // Width.
      {"TEXTURE1", 8 + 20, 2, "bad texture directory"},     // Placements.
      {"TEXTURE1", 8 + 26, 1, "Missing patch in texture ONE"},
      {"RAMP", 10, 1, "RAMP is not a valid picture"},
  };
  for (const auto& damage : cases) {
    WadWriter wad = TextureWad({{"ONE", 8, 8, {{"RAMP"}}}});
    wad.Find(damage.lump)->at(damage.offset) = damage.value;
    Load(wad);
    EXPECT_FATAL(R_InitTextures(), damage.message) << damage.lump << " at " << damage.offset;
  }
  Load(TextureWad({{"HUGE", 8, 8193, {{"RAMP"}, {"RAMP"}}}}));
  EXPECT_FATAL(R_InitTextures(), "R_GenerateLookup: texture 0 is >64k");
}

TEST(Flats, LieBetweenTheMarkersAndMayBeShort) {
  LoadLumps({{"BEFORE"}, {"F_START"}, {"ONE"}, {"TWO", {5, 6}}, {"F_END"}, {"TWO"}, {"AFTER"}});
  R_LoadFlatRange();
  EXPECT_EQ(R_FlatNumForName("two"), 1);
  EXPECT_EQ(R_FlatNumIfPresent("BEFORE"), -1);
  EXPECT_FATAL(R_FlatNumForName("AFTER"), "R_FlatNumForName: AFTER not found");

  const FlatPixels pixels = R_CacheFlatLump(R_FlatLump(1));
  EXPECT_EQ(pixels[1], 6);
  EXPECT_EQ(pixels.back(), 0);
  render_rules.short_flat_is_fatal = true;
  EXPECT_FATAL(R_CacheFlatLump(R_FlatLump(1)), "TWO");
  render_rules = {};
}

TEST(Colormaps, StayInsideTheirLump) {
  using Data = std::vector<uint8_t>;
  LoadLumps(
      {{"COLORMAP", Data(32 * 256, 1)}, {"FOG", Data(34 * 256, 2)}, {"THIN", Data(31 * 256)}});
  R_LoadColormaps();
  const Colormap darkest = R_Colormap(31);
  R_LoadFadeTable(W_GetNumForName("FOG"));
  EXPECT_EQ(darkest[255], 2);
  EXPECT_FATAL(R_Colormap(32), "no map 32");
  EXPECT_FATAL(R_LoadFadeTable(W_GetNumForName("THIN")), "THIN");
}

void DefineSprite(const std::vector<std::string>& names, SpriteOptions options = {}) {
  std::vector<Lump> lumps{{"S_START"}};
  for (const std::string& name : names) lumps.push_back({name, EncodePicture(Image(2, 2, 7))});
  lumps.push_back({"S_END"});
  lumps.push_back({"ITEMA0B0", EncodePicture(Image(9, 2, 7))});
  LoadLumps(lumps);
  R_LoadSpriteSizes();
  constexpr std::string_view kNames[] = {"ITEM"};
  R_InitSprites(kNames, options);
}

TEST(SpriteDefinitions, MirrorTheSecondNameAndReplaceOnlyTheFirst) {
  DefineSprite({"ITEMA0B0"}, {.replace_by_name = true});
  const auto frames = R_SpriteFrames(0);
  ASSERT_EQ(frames.size(), 2U);
  EXPECT_EQ(frames[0].pictures[7].width, 9_units);
  EXPECT_FALSE(frames[0].pictures[7].mirrored);
  EXPECT_EQ(frames[1].pictures[7].width, 2_units);
  EXPECT_TRUE(frames[1].pictures[7].mirrored);

  DefineSprite({"ELSEA0"});
  EXPECT_TRUE(R_SpriteFrames(0).empty());
}

TEST(SpriteDefinitions, InconsistentLumpsAreFatal) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"ITEM"}, "Bad frame characters in lump"},
      {{"ITEM^0"}, "Bad frame characters in lump"},
      {{"ITEMA9"}, "Bad frame characters in lump"},
      {{"ITEMA0", "ITEMA0"}, "Sprite ITEM frame A has multip rot=0 lump"},
      {{"ITEMA0", "ITEMA3"}, "Sprite ITEM frame A has rotations and a rot=0 lump"},
      {{"ITEMB3", "ITEMB0"}, "Sprite ITEM frame B has rotations and a rot=0 lump"},
      {{"ITEMA2A8", "ITEMA8"}, "Sprite ITEM : A : 8 has two lumps mapped to it"},
      {{"ITEMA0", "ITEMC0"}, "No patches found for ITEM frame B"},
      {{"ITEMA1"}, "Sprite ITEM frame A is missing rotations"},
      {{"ELSEA0"}, "No lumps found for sprite ITEM"},
  };
  for (const auto& fault : cases) {
    EXPECT_FATAL(DefineSprite(fault.first, {.require_all = true}), fault.second);
  }
}

}  // namespace
}  // namespace tw::test
