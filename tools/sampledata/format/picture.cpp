/*
 * Encodes images as column pictures or raw pixels, and texture definitions as lumps that refer to
 * patches by number. A picture starts with a table of column addresses, filled in as the columns
 * are written. The texture lumps of one WAD share a single list of patch names, which grows while
 * they are encoded.
 */
#include "sampledata/format/picture.h"

#include <algorithm>

namespace tw::sample {
namespace {

constexpr int kEndOfColumn = 0xFF;

// Writes each unbroken run of opaque pixels as its top row, its length and its pixels. Pixels in
// rows 1, 2 and 4 make two runs: top 1 with length 2, and top 4 with length 1. A fully transparent
// column is just the end mark.
void WriteColumn(ByteWriter& out, const Image& image, int x) {
  for (int top = 0; top < image.height; ++top) {
    if (image.at(x, top) == kTransparent) continue;
    int end = top;
    while (end < image.height && image.at(x, end) != kTransparent) ++end;
    out.U8(top);
    out.U8(end - top);
    // The pads repeat their neighbours, because a scaled column may be read one pixel too far.
    out.U8(image.at(x, top));
    for (int y = top; y < end; ++y) out.U8(image.at(x, y));
    out.U8(image.at(x, end - 1));
    // The row at end is transparent or past the bottom, so the loop's own step may skip it.
    top = end;
  }
  out.U8(kEndOfColumn);
}

Lump EncodeTextures(std::span<const TextureDef> textures, TextureFormat format,
                    std::vector<std::string>& patch_names) {
  // The full layout has these bytes twice: once in each texture and once in each patch placement.
  const size_t unused_field_bytes = format == TextureFormat::Full ? 4 : 0;
  ByteWriter out;
  out.U32(textures.size());
  out.Zeros(4 * textures.size());
  for (size_t i = 0; i < textures.size(); ++i) {
    const TextureDef& texture = textures[i];
    out.PatchU32(4 + 4 * i, out.size());
    out.Text(texture.name, 8);
    out.U32(0);
    out.U16(texture.width);
    out.U16(texture.height);
    out.Zeros(unused_field_bytes);
    out.U16(texture.patches.size());
    for (const PatchPlacement& placement : texture.patches) {
      // For a new name the search ends at the list's size, which is the number it gets when
      // appended.
      const size_t number =
          std::find(patch_names.begin(), patch_names.end(), placement.patch) - patch_names.begin();
      if (number == patch_names.size()) patch_names.push_back(placement.patch);
      out.U16(placement.x);
      out.U16(placement.y);
      out.U16(number);
      out.Zeros(unused_field_bytes);
    }
  }
  return out.Release();
}

}  // namespace

Lump EncodePicture(const Image& image) {
  // Keeps a run's top from being taken for the end mark, and its length within a byte.
  if (image.height >= kEndOfColumn) Fail("picture too high");
  ByteWriter out;
  out.U16(image.width);
  out.U16(image.height);
  out.U16(image.left_offset);
  out.U16(image.top_offset);
  out.Zeros(4 * image.width);
  for (int x = 0; x < image.width; ++x) {
    out.PatchU32(8 + 4 * x, out.size());
    WriteColumn(out, image, x);
  }
  return out.Release();
}

Lump EncodeRaw(const Image& image) {
  Lump raw;
  raw.reserve(image.pixels.size());
  // Raw pixels have no mark for transparency, so such pixels become colour 0.
  for (const int pixel : image.pixels) raw.push_back(pixel == kTransparent ? 0 : pixel);
  return raw;
}

void AddTextureLumps(WadWriter& wad, std::span<const TextureDef> textures, TextureFormat format,
                     std::span<const TextureDef> more) {
  std::vector<std::string> patch_names;
  wad.Add("TEXTURE1", EncodeTextures(textures, format, patch_names));
  if (!more.empty()) wad.Add("TEXTURE2", EncodeTextures(more, format, patch_names));

  // Must come after both texture lumps, since either may add names.
  ByteWriter names;
  names.U32(patch_names.size());
  for (const std::string& name : patch_names) names.Text(name, 8);
  wad.Add("PNAMES", names.Release());
}

}  // namespace tw::sample
