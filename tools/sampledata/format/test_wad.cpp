/*
 * Builds a small WAD in memory from a map: grey palettes and colour maps, the map's own lumps,
 * then plain one-coloured images for textures, flats and sprite frames. The names come from the
 * options and from the map's sides and sectors, and TestColor turns each into a palette index, so
 * a test can predict the pixels it will see. One WadWriter passes through the helpers in turn and
 * is returned unsaved.
 */
#include "sampledata/format/test_wad.h"

#include <algorithm>

namespace tw::sample {
namespace {

// Keeps names in the order first seen, which sets the texture and flat numbers. A map writes "-"
// for no texture, so that gets no image.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (name != "-" && std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
  }
}

void AddColorTables(WadWriter& wad) {
  Lump palettes;
  for (int i = 0; i < 28 * 256; ++i) palettes.insert(palettes.end(), 3, i % 256);
  wad.Add("PLAYPAL", palettes);

  Lump maps;
  for (int map = 0; map < 34; ++map) {
    // Map 16 takes colour 200 to 200 * 16 / 32 = 100. Maps 32 and 33 both invert.
    for (int c = 0; c < 256; ++c) maps.push_back(map < 32 ? c * (32 - map) / 32 : 255 - c);
  }
  wad.Add("COLORMAP", maps);
}

void AddTextures(WadWriter& wad, const MapData& map, const TestWadOptions& options) {
  std::vector<std::string> names = options.textures;
  // Takes number 0, so that the caller's own names start at 1.
  names.insert(names.begin(), "NOTHING");
  AddOnce(names, "SKY1");
  for (const SideRecord& side : map.sides) {
    for (const std::string& name : {side.upper, side.lower, side.middle}) AddOnce(names, name);
  }
  std::vector<TextureDef> textures;
  for (const std::string& name : names) {
    // The size before the push is this texture's number, so patches run WP0, WP1 and so on,
    // however long the texture names are.
    const std::string patch = "WP" + std::to_string(textures.size());
    wad.Add(patch, EncodePicture(Image(64, 128, TestColor(name))));
    textures.push_back({name, 64, 128, {{patch}}});
  }
  AddTextureLumps(wad, textures, options.texture_format);
}

void AddFlats(WadWriter& wad, const MapData& map, std::vector<std::string> names) {
  AddOnce(names, "F_SKY1");
  for (const SectorRecord& sector : map.sectors) {
    AddOnce(names, sector.floor_flat);
    AddOnce(names, sector.ceiling_flat);
  }
  wad.Add("F_START");
  for (const std::string& name : names) wad.Add(name, Lump(64 * 64, TestColor(name)));
  wad.Add("F_END");
}

void AddSprites(WadWriter& wad, const std::vector<TestSprite>& sprites) {
  wad.Add("S_START");
  for (const TestSprite& sprite : sprites) {
    Image block(32, 56, TestColor(sprite.name));
    // The origin is the middle of the bottom edge (16, 56), so the block stands on the spot where
    // its thing is placed.
    block.left_offset = block.width / 2;
    block.top_offset = block.height;
    const Lump picture = EncodePicture(block);
    for (int frame = 0; frame < sprite.frames; ++frame) {
      wad.Add(sprite.name + static_cast<char>('A' + frame) + '0', picture);
    }
  }
  wad.Add("S_END");
}

}  // namespace

int TestColor(std::string_view name) {
  uint32_t hash = 0;
  for (const uint8_t c : AsBytes(name)) hash = hash * 31 + c;
  // The lowest result, 64, is still 64 * 1 / 32 = 2 in map 31.
  return 64 + static_cast<int>(hash % 192);
}

WadWriter MakeTestWad(const MapData& map, const TestWadOptions& options) {
  WadWriter wad;
  AddColorTables(wad);
  AddMap(wad, options.marker, map, options.map_format);
  AddTextures(wad, map, options);
  AddFlats(wad, map, options.flats);
  AddSprites(wad, options.sprites);
  return wad;
}

}  // namespace tw::sample
