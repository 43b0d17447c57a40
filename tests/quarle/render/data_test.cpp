// Quarle's texture records, written here byte by byte, and its sprites' lumps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/m_bytes.h"
#include "engine/wad/w_wad.h"
#include "quarle/render/r_quarle.h"
#include "render/r_draw.h"
#include "render/r_rules.h"
#include "render/r_sprite_defs.h"
#include "render/r_textures.h"
#include "sampledata/format/picture.h"
#include "sampledata/format/wad_writer.h"
#include "support/engine.h"
#include "world/p_surfaces.h"

namespace tw::test {
namespace {

using sample::Image;
using sample::Lump;
using sample::WadWriter;

void Load(const WadWriter& wad) {
  const TempFolder folder;
  LoadWad(folder.Write("data.wad", wad.Encode()));
}

void Name(ByteWriter& out, std::string_view name) {
  for (size_t i = 0; i < 8; ++i) out.U8(i < name.size() ? name[i] : 0);
}

struct Placed {
  int x;
  int y;
  int patch;
};

// A name, the unused word, width, height and count: 18 bytes. Each placement takes 6.
void Record(ByteWriter& out, std::string_view name, int width, int height,
            std::vector<Placed> placements, int count = -1) {
  Name(out, name);
  out.U32(1);
  out.U16(width);
  out.U16(height);
  out.U16(count < 0 ? placements.size() : count);
  for (const Placed& placed : placements) {
    out.U16(placed.x);
    out.U16(placed.y);
    out.U16(placed.patch);
  }
}

Lump LumpOf(const ByteWriter& out) { return {out.bytes().begin(), out.bytes().end()}; }

// PA is 8 by 16 of colour 10, PB 4 by 8 of 20. TEXTURE1 holds AB (PA, and PB at 4, 2) and cd (PB);
// TEXTURE2 holds a second ab.
WadWriter ShortTextures() {
  WadWriter wad;
  wad.Add("PA", EncodePicture(Image(8, 16, 10)));
  wad.Add("PB", EncodePicture(Image(4, 8, 20)));
  ByteWriter names;
  names.U32(2);
  Name(names, "PA");
  Name(names, "pb");
  wad.Add("PNAMES", LumpOf(names));

  ByteWriter first;
  first.U32(2);
  first.U32(12);
  first.U32(42);
  Record(first, "AB", 8, 16, {{0, 0, 0}, {4, 2, 1}});
  Record(first, "cd", 4, 8, {{0, 0, 1}});
  wad.Add("TEXTURE1", LumpOf(first));

  ByteWriter second;
  second.U32(1);
  second.U32(8);
  Record(second, "ab", 4, 8, {{0, 0, 1}});
  wad.Add("TEXTURE2", LumpOf(second));
  return wad;
}

std::vector<int> ColumnOf(int texture, int x, int rows) {
  const Bytes pixels = R_ColumnRows(R_TextureColumn(texture, x), rows);
  return {pixels.begin(), pixels.end()};
}

TEST(QuarleTextures, ShortRecordsHoldOnlyNameSizeAndPlacements) {
  Load(ShortTextures());
  render_rules.short_texture_records = true;
  R_InitTextures();

  EXPECT_EQ(surfaces.texture_heights, (std::vector<Fixed>{16_units, 8_units, 8_units}));
  using Rows = std::vector<int>;
  EXPECT_EQ(ColumnOf(0, 1, 16), Rows(16, 10));
  Rows shared(16, 10);
  std::fill_n(shared.begin() + 2, 8, 20);
  EXPECT_EQ(ColumnOf(0, 5, 16), shared);
  EXPECT_EQ(ColumnOf(1, 3, 8), Rows(8, 20));

  // Of equal names the lowest number, whatever the case.
  EXPECT_EQ(R_TextureNumForName("ab"), 0);
  EXPECT_EQ(R_TextureNumForName("CD"), 1);
  EXPECT_EQ(R_TextureNumForName("-AB"), 0);
  EXPECT_EQ(R_TextureNumIfPresent("ABC"), -1);
  EXPECT_FATAL(R_TextureNumForName("ABC"), "R_TextureNumForName: ABC not found");
}

TEST(QuarleTextures, RecordsThatLeaveTheirLumpAreFatal) {
  // TEXTURE1: count, two offsets, AB from 12 (width at 24, its patches at 34 and 40) and cd from 42
  // (count at 58), 66 bytes in all.
  const struct {
    const char* lump;
    size_t offset;
    uint8_t value;
    const char* message;
  } cases[] = {
      {"PNAMES", 0, 3, "bad texture directory"},
      {"TEXTURE1", 0, 3, "bad texture directory"},  // The third offset is AB's name.
      {"TEXTURE1", 8, 200, "bad texture directory"},
      {"TEXTURE1", 25, 0x80, "bad texture directory"},
      {"TEXTURE1", 58, 2, "bad texture directory"},
      {"TEXTURE1", 40, 2, "Missing patch in texture AB"},
      {"TEXTURE1", 41, 0x80, "Missing patch in texture AB"},
  };
  render_rules.short_texture_records = true;
  for (const auto& damage : cases) {
    WadWriter wad = ShortTextures();
    wad.Find(damage.lump)->at(damage.offset) = damage.value;
    Load(wad);
    EXPECT_FATAL(R_InitTextures(), damage.message) << damage.lump << " at " << damage.offset;
  }
}

TEST(QuarleSprites, ComeFromTheLumpsBetweenTheMarkers) {
  // A later lump of the same name, from an added file, is not taken in its place. HAND has all 29
  // frames, from 'A' to ']'.
  WadWriter wad;
  wad.Add("S_START");
  wad.Add("DAGRA0", EncodePicture(Image(4, 4, 1)));
  for (char frame = 'A'; frame <= ']'; ++frame) {
    wad.Add(std::string("HAND") + frame + "0", EncodePicture(Image(2, 2, frame)));
  }
  wad.Add("S_END");
  wad.Add("DAGRA0", EncodePicture(Image(6, 6, 3)));
  Load(wad);
  R_LoadSpriteSizes();
  quarle::R_SetupSprites();
  const int dagger = 0;
  const int hand = 1;
  ASSERT_EQ(R_SpriteFrames(dagger).size(), 1u);
  const SpritePicture& picture = R_SpriteFrames(dagger)[0].pictures[0];
  EXPECT_EQ(picture.lump, W_GetNumForName("HANDA0") - 1);
  EXPECT_EQ(picture.width, 4_units);
  EXPECT_EQ(R_SpriteFrames(hand).size(), 29u);
  EXPECT_TRUE(R_SpriteFrames(2).empty());  // A name without lumps has no frames.

  wad.entries()[30].name = "HAND^0";
  Load(wad);
  R_LoadSpriteSizes();
  EXPECT_FATAL(quarle::R_SetupSprites(), "R_InstallSpriteLump: Bad frame characters in lump");
}

}  // namespace
}  // namespace tw::test
