// The smallest base data file from which a map can be loaded and drawn, for tests. Add whatever
// else a test needs to the writer before saving it.
#pragma once

#include <string>
#include <vector>

#include "sampledata/format/map_builder.h"
#include "sampledata/format/picture.h"

namespace tw::sample {

struct TestSprite {
  std::string name;
  int frames = 1;
};

struct TestWadOptions {
  std::string marker = "E1M1";
  MapFormat map_format = MapFormat::Classic;
  TextureFormat texture_format = TextureFormat::Full;
  // These come first and in this order (texture numbers from 1, flat numbers from 0). After them
  // come "SKY1", "F_SKY1" and every other name that the map uses.
  std::vector<std::string> textures{};
  std::vector<std::string> flats{};
  std::vector<TestSprite> sprites{};  // Each frame is a block 32 wide and 56 high, of rotation 0.
};

// The palettes are grey ramps; colour map n turns c into c * (32 - n) / 32, and map 32 inverts.
// Textures are 64 by 128. Every texture, flat and sprite has the one colour that TestColor gives.
WadWriter MakeTestWad(const MapData& map, const TestWadOptions& options = {});

// From 64 to 255, so that no colour map darkens it to 0.
int TestColor(std::string_view name);

}  // namespace tw::sample
