// Images of palette indices, and the lumps made from them: pictures, flats and wall textures.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "sampledata/format/wad_writer.h"

namespace tw::sample {

inline constexpr int kTransparent = -1;

struct Image {
  Image(int image_width, int image_height, int fill = kTransparent)
      : width(image_width), height(image_height), pixels(width * height, fill) {}

  int16_t& at(int x, int y) { return pixels[y * width + x]; }
  int16_t at(int x, int y) const { return pixels[y * width + x]; }

  int width;
  int height;
  int left_offset = 0;
  int top_offset = 0;
  std::vector<int16_t> pixels;
};

// Columns of posts. The image is at most 254 pixels high.
Lump EncodePicture(const Image& image);

// One byte a pixel, row by row: flats and raw screens. Transparent pixels become 0.
Lump EncodeRaw(const Image& image);

struct PatchPlacement {
  std::string patch;
  int x = 0;
  int y = 0;
};

struct TextureDef {
  std::string name;
  int width = 64;
  int height = 128;
  std::vector<PatchPlacement> patches;
};

// Short records (Quarle's) leave out the fields that no game reads.
enum class TextureFormat { Full, Short };

// Adds PNAMES, TEXTURE1 and, if there are `more` textures, TEXTURE2; not the patches themselves.
void AddTextureLumps(WadWriter& wad, std::span<const TextureDef> textures,
                     TextureFormat format = TextureFormat::Full,
                     std::span<const TextureDef> more = {});

}  // namespace tw::sample
