/*
 * Builds palettes and picture lumps whose drawn result is easy to predict, and gives the video
 * tests access to single frame pixels and to printed output.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/video/i_palette.h"
#include "support/engine.h"

namespace tw::test {

// All colours differ, and no two components agree.
inline Palette ColourfulPalette() {
  Palette palette;
  for (int i = 0; i < kPaletteColours; ++i) {
    palette[i * 3] = static_cast<uint8_t>(i);
    palette[i * 3 + 1] = static_cast<uint8_t>(255 - i);
    // Wraps at 256; as 37 is odd, no two indexes share a blue value.
    palette[i * 3 + 2] = static_cast<uint8_t>(i * 37);
  }
  return palette;
}

// Makes a blend of two indexes a matter of arithmetic.
inline Palette GreyPalette() {
  Palette palette;
  for (size_t i = 0; i < kPaletteSize; ++i) palette[i] = static_cast<uint8_t>(i / 3);
  return palette;
}

inline Lump PaletteLump(const Palette& palette) {
  return {"PLAYPAL", {palette.begin(), palette.end()}};
}

// Each column is a single post.
inline std::vector<uint8_t> PictureBytes(const std::vector<std::vector<uint8_t>>& columns,
                                         int left_offset = 0, int top_offset = 0,
                                         int post_top = 0) {
  ByteWriter out;
  out.U16(columns.size());
  // The stated height is that of the first column, so there must be one. A post_top above 0 puts
  // pixels below that height.
  out.U16(columns[0].size());
  out.U16(left_offset);
  out.U16(top_offset);
  out.Zeros(4 * columns.size());
  for (size_t x = 0; x < columns.size(); ++x) {
    // The offsets were reserved as zeros and are filled in as each column's start becomes known.
    out.PatchU32(8 + 4 * x, out.size());
    out.U8(post_top);
    // Writes the length and the padding byte after it, so a column must stay below 256 pixels.
    out.U16(columns[x].size());
    out.Append(columns[x]);
    out.U16(0xff00);
  }
  return out.Release();
}

inline uint8_t& FramePixel(int x, int y) { return frame_buffer[y * kFrameWidth + x]; }

template <typename Action>
std::string Printed(Action action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

}  // namespace tw::test
